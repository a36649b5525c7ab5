/*
 * Turns the first candle to touch the gate into stored progress for its event, then hands over to
 * the concrete gate.
 */
#include "liveops/CustomEventRewardedGate.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void CustomEventRewardedGate::OnTriggerEnter(engine::Collider& other) {
  if (_fired) return;
  // A candle: one in the chain or one knocked out of it.
  const engine::GameObject& object = other.gameObject();
  if (!object.CompareTag("CollectedCandle") && !object.CompareTag("CollectableCandle")) return;
  // Set before the collider is switched off, so later candles return early even without an
  // assigned collider.
  _fired = true;
  if (engine::BoxCollider* volume = _gateCollider.Get()) volume->SetEnabled(false);
  PlayerPrefs::SetInt(_myEventData.Key("_gate_triggered"), 1);
  PlayerPrefs::SetInt("Popup_System_Blocked", 1);
  // Stored before GateFunction, which therefore finds the raised count.
  const std::string counter = _myEventData.Key("_unlock_rw_counter");
  PlayerPrefs::SetInt(counter, PlayerPrefs::GetInt(counter, 0) + 1);
  GateFunction();
}
