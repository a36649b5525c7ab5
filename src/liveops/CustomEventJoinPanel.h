#pragma once
// An event's join panel: the player unlocks the event by watching its number of rewarded
// videos here ("2/3"), or counts them up by passing the event's gates. Once unlocked the
// concrete panel offers the mode switch.
//
// An unlock count of 0 or less (a bad remote value) unlocks at once, with a log line.
#include <string>

#include "core/GameEvent.h"
#include "liveops/CustomEventData.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CustomEventJoinPanel : public engine::Component {
 public:
  static inline GameEvent<int> OnEventUnlock;
  static inline GameEvent<> OnCheckCustomEventConditions;

  CustomEventData _myEventData;
  engine::Ref<engine::Image> _faderBackground;
  engine::Ref<engine::RectTransform> _eventBackgroundTransform;
  engine::Ref<engine::GameObject> _unlockEventButton;
  engine::Ref<engine::Text> _rwCountText;

  /// Reads the unlock count and hides the panel at once; the builder calls it once the
  /// panel's data is in place.
  void OnCreated();
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void SetVisibleEventPanel(int _active, float _duration);
  void ClosePanelFunction() { SetVisibleEventPanel(0, 1); }
  void WatchRewardedForUnlockEvent();
  virtual void UnlockEventFunction(int _isEventUnlockedBefore) = 0;

  bool IsOpen() const { return _open; }
  int RwCounter() const { return _rwCounter; }
  int RequiredRwCount() const { return _requireRwCount; }

 protected:
  void CheckRewarded(int add);
  void UnlockEvent(int before);

  int _isEventActive = 0;
  int _isEventUnlocked = 0;
  int _rwCounter = 0;
  int _requireRwCount = 0;

 private:
  void OnUnlockVideo(int result);

  engine::Tween _faderTween;
  engine::Tween _scaleTween;
  float _faderAlpha = 1;  // the fader's own opacity when the panel is open
  bool _open = false;
  bool _subscribed = false;
};
