#pragma once
// The game's event hub: track objects and cards raise, the session and a few others listen.
// Class-level only; it holds nothing but the listener lists.
#include <cstdint>

#include "core/GameEvent.h"

class EventManager {
 public:
  EventManager() = delete;

  /// Handler type of the events that carry one integer.
  using IntEvent = GameEvent<int32_t>;

  static inline GameEvent<> SessionLost;
  static inline GameEvent<> LevelCompleted;
  static inline GameEvent<> NextClicked;
  static inline GameEvent<> RetryClicked;
  static inline IntEvent CoinCollected;
  static inline GameEvent<> CameraShake;
  static inline IntEvent UpgradePurchased;
  static inline GameEvent<> OnAdminSettingsChanged;
  /// A wick pickup was collected; carries its wick index.
  static inline IntEvent WickCollected;

  static void OnCoinCollected(int32_t coinAmount) { CoinCollected.Raise(coinAmount); }
  static void OnLevelCompleted() { LevelCompleted.Raise(); }
  static void OnSessionLost() { SessionLost.Raise(); }
  static void OnNextClicked() { NextClicked.Raise(); }
  static void OnRetryClicked() { RetryClicked.Raise(); }
  static void OnCameraShake() { CameraShake.Raise(); }
  static void OnUpgradePurchased(int32_t cost) { UpgradePurchased.Raise(cost); }
  static void OnAdminSettingsChangedFunction() { OnAdminSettingsChanged.Raise(); }
  static void OnWickCollected(int32_t wickIndex) { WickCollected.Raise(wickIndex); }
};
