/*
 * Runs an event's unlock: rewarded videos raise a stored counter until it reaches the remote
 * count, and listeners are then told through OnEventUnlock. OnCreated reads the count and closes
 * the panel, and Start restores the progress from the preferences. Each finished video then passes
 * through OnUnlockVideo to CheckRewarded, which saves, unlocks and refreshes the count text.
 */
#include "liveops/CustomEventJoinPanel.h"

#include "core/publisher/AttributionTracker.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/RemoteConfig.h"
#include "liveops/AdvertisementManager.h"
#include "liveops/CustomEventManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::PlayerPrefs;

void CustomEventJoinPanel::OnCreated() {
  // Must be read before the panel is closed below, which sets the fader's alpha to 0; read later,
  // the fader would stay invisible on every opening.
  if (const engine::Image* fader = _faderBackground.Get()) _faderAlpha = fader->color.a;
  _requireRwCount = RemoteConfig::GetInstance().GetInt(_myEventData.eventUnlockRwCountRemoteString,
                                                       _myEventData.eventUnlockRwCountDefaultValue);
  SetVisibleEventPanel(0, 0);
}

void CustomEventJoinPanel::OnEnable() {
  if (_subscribed) return;
  OnEventUnlock.Add(this, &CustomEventJoinPanel::UnlockEventFunction);
  _subscribed = true;
}

void CustomEventJoinPanel::OnDisable() {
  if (!_subscribed) return;
  OnEventUnlock.Remove(this, &CustomEventJoinPanel::UnlockEventFunction);
  _subscribed = false;
}

// An event unlocked earlier only announces itself again. Otherwise adding 0 refreshes the text and
// still unlocks if the required count has dropped to the stored counter. The conditions event
// comes last, after the state is loaded.
void CustomEventJoinPanel::Start() {
  _isEventUnlocked = PlayerPrefs::GetInt(_myEventData.Key("_unlocked"), 0);
  _isEventActive = PlayerPrefs::GetInt(_myEventData.Key("_active"), 0);
  _rwCounter = PlayerPrefs::GetInt(_myEventData.Key("_unlock_rw_counter"), 0);
  if (_isEventUnlocked == 1) {
    UnlockEvent(1);
  } else {
    CheckRewarded(0);
  }
  OnCheckCustomEventConditions.Raise();
}

void CustomEventJoinPanel::WatchRewardedForUnlockEvent() {
  Kestrine::Event(_myEventData.joinRwStartedEvent, CustomEventManager::LevelNumber(),
                  Params::New().Set("type", "icon"));
  AdvertisementManager* ads = AdvertisementManager::Instance();
  if (!ads) return;
  // The panel may be destroyed while the video plays, so the callback holds a Ref and drops the
  // result if it is gone.
  const engine::Ref<CustomEventJoinPanel> self(this);
  ads->ShowRewarded([self](VNRewardedAdResult result) {
    if (CustomEventJoinPanel* panel = self.Get()) panel->OnUnlockVideo(static_cast<int>(result));
  });
}

void CustomEventJoinPanel::OnUnlockVideo(int result) {
  if (result != static_cast<int>(VNRewardedAdResult::Finished)) return;
  Kestrine::Event(_myEventData.joinRwCompletedEvent, CustomEventManager::LevelNumber(),
                  Params::New().Set("type", "icon"));
  AttributionTracker::TrackEvent(_myEventData.attributionRewardedEventString);
  CheckRewarded(1);
}

// `add` is 1 after a finished video and 0 from Start. With 3 required and 2 stored, a video makes
// it 3 and unlocks; with 4 stored, Start unlocks without any video.
void CustomEventJoinPanel::CheckRewarded(int add) {
  _rwCounter += add;
  PlayerPrefs::SetInt(_myEventData.Key("_unlock_rw_counter"), _rwCounter);
  if (_requireRwCount <= 0 && _isEventUnlocked != 1) {
    engine::Log::Warning("custom events: " + _myEventData.eventUnlockRwCountRemoteString + " is " +
                         std::to_string(_requireRwCount) + "; the event unlocks at once");
  }
  // A counter past the count (the count lowered remotely) unlocks as well.
  if (_isEventUnlocked != 1 && _rwCounter >= _requireRwCount) {
    // Set before UnlockEvent raises its event, so listeners that look at this panel already find
    // it unlocked.
    _isEventUnlocked = 1;
    UnlockEvent(0);
    PlayerPrefs::SetInt(_myEventData.Key("_unlocked"), 1);
    // Withdraws a pending landing, which CustomEvent::ForceLanding would otherwise use to open the
    // panel.
    PlayerPrefs::SetInt(_myEventData.Key("_force_landing"), 0);
    // No automatic opening follows an unlock, so nothing else would let the popups out.
    PlayerPrefs::SetInt("Popup_System_Blocked", 0);
    // Only an unlock earned by a video just now closes the panel with an animation and is
    // reported; from Start the panel is already closed.
    if (add == 1) {
      SetVisibleEventPanel(0, 1);
      AttributionTracker::TrackEvent(_myEventData.attributionEventUnlockString);
    }
    PlayerPrefs::SetInt(
        std::string("Level_Played_") + Items::Name(CustomEventManager::CurrentCandleMode()), 1);
  }
  if (engine::Text* text = _rwCountText.Get()) {
    text->SetText(std::to_string(_rwCounter) + "/" + std::to_string(_requireRwCount));
  }
}

// Listeners receive 1 for an event unlocked earlier or whose mode is already active, and 0 for a
// fresh unlock with the mode off. The unlock button has no further use in either case.
void CustomEventJoinPanel::UnlockEvent(int before) {
  if (before == 0) before = _isEventActive == 1 ? 1 : 0;
  OnEventUnlock.Raise(before);
  if (engine::GameObject* button = _unlockEventButton.Get()) button->SetActive(false);
}

// Opens (1) or closes (0) the panel, at once when the duration is 0 or less. Running tweens are
// killed first, so that an unfinished close cannot hide the fader after the panel has been
// reopened.
void CustomEventJoinPanel::SetVisibleEventPanel(int _active, float _duration) {
  _faderTween.Kill();
  _scaleTween.Kill();
  _open = _active != 0;
  engine::Image* fader = _faderBackground.Get();
  engine::RectTransform* body = _eventBackgroundTransform.Get();
  const float target = _active != 0 ? 1.0f : 0.0f;
  // Opening returns to the authored alpha, not to 1: a fader made with 0.6 goes to 0.6.
  const float alpha = target * _faderAlpha;
  // Switched on before the fade, as the tween changes only the alpha and not the active state.
  if (fader && _open) fader->gameObject().SetActive(true);
  if (_duration <= 0) {
    if (fader) {
      fader->color.a = alpha;
      fader->gameObject().SetActive(_open);
    }
    if (body) body->transform().SetLocalScale(engine::Vec3(target));
    return;
  }
  if (fader) {
    // The tween callbacks hold a Ref because the image may be destroyed before they run.
    const engine::Ref<engine::Image> image(fader);
    _faderTween = engine::To([image] { return image ? image->color.a : 0.0f; },
                             [image](float a) {
                               if (engine::Image* i = image.Get()) i->color.a = a;
                             },
                             alpha, _duration)
                      .SetEase(engine::Ease::OutCirc)
                      .SetLink(*fader);
  }
  if (body) {
    const engine::Ref<engine::Image> image(fader);
    const bool closing = !_open;
    _scaleTween = engine::DOScale(body->transform(), engine::Vec3(target), _duration)
                      .SetEase(engine::Ease::OutCirc)
                      .OnComplete([image, closing] {
                        if (engine::Image* i = image.Get(); i && closing) {
                          i->gameObject().SetActive(false);
                        }
                      });
  }
}
