/*
 * Plays a rewarded video when the gate is entered and acts on its result. GateFunction halts the
 * runner and asks for the video; OnGateVideo either lets the runner go on or records the success
 * and resets the level. `_halted` links the two.
 */
#include "liveops/SummerEventRewardedGate.h"

#include "core/publisher/AttributionTracker.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "liveops/AdminManager.h"
#include "liveops/AdvertisementManager.h"
#include "liveops/CustomEventManager.h"
#include "platform/prefs/PlayerPrefs.h"

void SummerEventRewardedGate::GateFunction() {
  CustomEventManager* events = CustomEventManager::Instance();
  // The runner halts only if a video is ready, but the request below is made either way.
  if (VNAdvertisementManager::Instance().isRewardedVideoAvailable()) {
    Kestrine::Event(_myEventData.joinRwStartedEvent, CustomEventManager::LevelNumber(),
                    Params::New().Set("type", "gate"));
    if (events && events->hooks.haltRunner) {
      events->hooks.haltRunner();
      _halted = true;
    }
  }
  AdvertisementManager* ads = AdvertisementManager::Instance();
  if (!ads) return OnGateVideo(static_cast<int>(VNRewardedAdResult::Failed));
  // The result may arrive after the gate is destroyed; the Ref then yields null and it is dropped.
  const engine::Ref<SummerEventRewardedGate> self(this);
  ads->ShowRewarded([self](VNRewardedAdResult result) {
    if (SummerEventRewardedGate* gate = self.Get()) gate->OnGateVideo(static_cast<int>(result));
  });
}

void SummerEventRewardedGate::OnGateVideo(int result) {
  if (result != static_cast<int>(VNRewardedAdResult::Finished)) {
    CustomEventManager* events = CustomEventManager::Instance();
    // Resumes only a runner that this gate halted.
    if (_halted && events && events->hooks.resumeRunner) events->hooks.resumeRunner();
    _halted = false;
    return;
  }
  // Stored before the reset, so that PlaceGate finds the mark when the level starts again.
  engine::PlayerPrefs::SetInt(
      "Summer_Event_Rw_Gate_Shown" + std::to_string(CustomEventManager::LevelNumber()), 1);
  Kestrine::Event(_myEventData.joinRwCompletedEvent, CustomEventManager::LevelNumber(),
                  Params::New().Set("type", "gate"));
  AttributionTracker::TrackEvent(_myEventData.attributionRewardedEventString);
  if (AdminManager* admin = AdminManager::Instance()) admin->ResetLevel();
  SetEnabled(false);
}
