#pragma once
// How the embedded ad network behaves. There is no real network: ads are "shown" for a while
// and then close or report a result. Read from remote configuration keys of our own (below),
// so a test build can be told to fail or skip videos without a new build; the command line
// may override them through VNAdvertisementManager::SetSimulation.
//
//   "sim_ad_ready_delay"          float   game seconds from init to the ready event
//   "sim_interstitial_available"  bool    whether an interstitial is ready once initialized
//   "sim_rewarded_available"      bool    whether a rewarded video is ready once initialized
//   "sim_rewarded_result"         string  "finished", "skipped" or "failed"
//   "sim_ad_duration"             float   real seconds a shown ad stays on screen
//   "sim_banner_enabled"          bool    whether loadBanner shows a banner
#include <optional>
#include <string>

#include "core/publisher/RemoteConfig.h"
#include "core/publisher/VNRewardedAdResult.h"

struct AdSimulation {
  float readyDelay = 2.0f;
  bool interstitialAvailable = true;
  bool rewardedAvailable = true;
  // What a video reports when it runs to its end. Failed means it never plays: the failure
  // is reported in the next frame and nothing is shown.
  VNRewardedAdResult rewardedResult = VNRewardedAdResult::Finished;
  // Counted on the engine's real clock: menus pause game time, and an ad shown from a
  // paused menu must still end.
  float adDuration = 3.0f;
  bool bannerEnabled = true;

  /// Starts from the values above; bad remote values are logged and keep them.
  static AdSimulation FromRemoteConfig(RemoteConfig& config = RemoteConfig::GetInstance());

  /// "finished", "skipped" or "failed"; anything else gives nothing.
  static std::optional<VNRewardedAdResult> ParseResult(const std::string& text);
  static const char* ResultName(VNRewardedAdResult result);
};
