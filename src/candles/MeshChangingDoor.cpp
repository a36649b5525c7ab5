/*
 * A candle entering the trigger is checked against the list of those already handled, reshaped,
 * paid for and stood upright, while Update keeps the gain text running.
 */
#include "candles/MeshChangingDoor.h"

#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "candles/ProcessedList.h"
#include "candles/ShapeGiverTweener.h"
#include "candles/StationSettings.h"
#include "core/GameSettings.h"
#include "core/widgets/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

void MeshChangingDoor::Start() { TakeSceneSettings(gameSettings); }

void MeshChangingDoor::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& object = other.gameObject();
  if (!IsChainCandle(object) && !IsLooseCandle(object)) return;
  CollectableCandle* candle = object.GetComponent<CollectableCandle>();
  if (!candle || ListHas(_processedCandles, *candle)) return;
  // Recorded before the work below, so a candle entering again is turned away by the check above.
  _processedCandles.emplace_back(*candle);
  gainText.AddToText(candle->SetMesh(newMesh));
  if (ShapeGiverTweener* press = shapeGiverTweener.Get()) press->Press();
  candle->FixRotationVertical();
  // Raised before playing, so the first candle already sounds at 1.1 and the second at 1.2.
  _pitch += 0.1f;
  SoundManager::Play("Mold", _pitch);
}

void MeshChangingDoor::Update() {
  // Without settings the text gets a display duration of 0.
  gainText.Tick(gameSettings ? gameSettings->priceAdditionTextDisappearDuration : 0,
                engine::Time::DeltaTime());
}
