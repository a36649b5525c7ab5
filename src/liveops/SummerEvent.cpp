/*
 * Starts the event on a level: reads the gate spacing from the remote config, frees the default
 * candle a moment later and places the gate if its conditions hold. The gate needs a locked event,
 * too few counted videos to unlock it, a level number not yet marked as shown, a fitting session
 * count and an authored position. The new gate receives the event record, which it reports from
 * later. The join button opens the panel that the event already holds.
 */
#include "liveops/SummerEvent.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/RemoteConfig.h"
#include "liveops/CustomEventManager.h"
#include "liveops/SummerEventJoinPanel.h"
#include "liveops/SummerEventRewardedGate.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystemManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

// With `s` 3 and `f` 2 the gate fits levels 3, 5 and 7, while 4 leaves a remainder of 1. The
// special spacings are tested first, so the modulo never divides by zero; a spacing below -1 gives
// no gate.
bool SummerEvent::GateFits(int n, int s, int f) {
  if (n < s) return false;
  if (f == 0) return n == s;
  if (f == -1) return true;
  if (f < 0) return false;
  return (n - s) % f == 0;
}

void SummerEvent::CustomEventAwakeFunction() {
  // Read before PlaceGate, which tests the spacing at once.
  _summerEventRwGateFrequency = RemoteConfig::GetInstance().GetInt(
      _summerEventGateFrequencyRemoteString, _summerEventDefaultRwGateFrequency);
  StartCoroutine(FreeDefaultCandle());
  PlaceGate();
}

engine::Routine SummerEvent::FreeDefaultCandle() {
  // After the item manager's start-up, which locks every candle again.
  co_await engine::WaitForSeconds{0.01f};
  // Index 5 exists only in a list of six candles or more.
  if (_gameSettings && kDefaultEventCandle < static_cast<int>(_gameSettings->candleItems.size())) {
    _gameSettings->candleItems[kDefaultEventCandle].unlocked = true;
  }
}

void SummerEvent::PlaceGate() {
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  const SaveData* record = saves ? saves->GetSaveData() : nullptr;
  if (!record || !_summerEventRwGate) return;
  const int played = PlayerPrefs::GetInt("Session_Played_Level_Count", 1);
  const int first = ActiveLevel();
  if (PlayerPrefs::GetInt(_myEventData.Key("_unlocked"), 0) == 1) return;
  // Enough videos counted already: the panel unlocks the event at this very start.
  const int required = RemoteConfig::GetInstance().GetInt(
      _myEventData.eventUnlockRwCountRemoteString, _myEventData.eventUnlockRwCountDefaultValue);
  if (PlayerPrefs::GetInt(_myEventData.Key("_unlock_rw_counter"), 0) >= required) return;
  if (PlayerPrefs::GetInt("Summer_Event_Rw_Gate_Shown" + std::to_string(record->levelNumber), 0) ==
      1) {
    return;
  }
  if (!GateFits(played, first, _summerEventRwGateFrequency)) return;
  // Levels count from 1 and positions from 0: level 4 reads entry 3, and a stored 0 reads entry 0.
  const size_t index = static_cast<size_t>(std::max(record->lastPlayedUniqueLevel, 1) - 1);
  if (index >= _summerGateLevelPositions.size() || !_summerGateLevelPositions[index]) {
    engine::Log::Debug("summer event: level " + std::to_string(index + 1) +
                       " has no place for a gate");
    return;
  }
  engine::GameObject& gate = _summerEventRwGate(nullptr);
  gate.transform().SetPosition(*_summerGateLevelPositions[index]);
  if (auto* behaviour = gate.GetComponent<SummerEventRewardedGate>()) {
    behaviour->_myEventData = _myEventData;
  }
  _gate = gate;
  engine::Log::Debug("summer event: a gate on level " + std::to_string(index + 1));
}

void SummerEvent::JoinButtonFunction(bool _isButtonFunc) {
  engine::GameObject* panelObject = _eventJoinPanel.Get();
  if (auto* panel = panelObject ? panelObject->GetComponent<SummerEventJoinPanel>() : nullptr) {
    panel->SetVisibleEventPanel(1, 0.75f);
  }
  // The tap is reported even if no panel was found.
  if (_isButtonFunc) {
    Kestrine::Event(_myEventData.joinButtonTappedEvent, CustomEventManager::LevelNumber());
  }
}
