/*
 * Builds the ad settings by asking the remote configuration for each key with the struct's own
 * initial value as the fallback, so a missing key changes nothing. Two checks are added to those
 * of the getters: times must not be negative, and the result must be one of three words.
 */
#include "core/publisher/AdSimulation.h"

#include "platform/Log.h"

namespace {
// GetFloat has already replaced missing and mistyped values. With a fallback of 2, a remote -1
// gives 2 and a warning, while 0 is kept.
float NonNegative(RemoteConfig& config, const char* key, float fallback) {
  const float value = config.GetFloat(key, fallback);
  if (value >= 0) return value;
  engine::Log::Warning(std::string("ad simulation: \"") + key + "\" is negative; using " +
                       std::to_string(fallback));
  return fallback;
}
}  // namespace

AdSimulation AdSimulation::FromRemoteConfig(RemoteConfig& config) {
  AdSimulation sim;
  sim.readyDelay = NonNegative(config, "sim_ad_ready_delay", sim.readyDelay);
  sim.interstitialAvailable =
      config.GetBool("sim_interstitial_available", sim.interstitialAvailable);
  sim.rewardedAvailable = config.GetBool("sim_rewarded_available", sim.rewardedAvailable);
  // The default makes a round trip through text, so ResultName and ParseResult must use the same
  // words.
  const std::string result = config.Get("sim_rewarded_result", ResultName(sim.rewardedResult));
  if (std::optional<VNRewardedAdResult> parsed = ParseResult(result)) {
    sim.rewardedResult = *parsed;
  } else {
    engine::Log::Warning("ad simulation: \"sim_rewarded_result\" is \"" + result +
                         "\", not finished, skipped or failed; using finished");
  }
  sim.adDuration = NonNegative(config, "sim_ad_duration", sim.adDuration);
  sim.bannerEnabled = config.GetBool("sim_banner_enabled", sim.bannerEnabled);
  return sim;
}

// The match is exact: "Finished" with a capital gives nothing.
std::optional<VNRewardedAdResult> AdSimulation::ParseResult(const std::string& text) {
  if (text == "finished") return VNRewardedAdResult::Finished;
  if (text == "skipped") return VNRewardedAdResult::Skipped;
  if (text == "failed") return VNRewardedAdResult::Failed;
  return std::nullopt;
}

const char* AdSimulation::ResultName(VNRewardedAdResult result) {
  switch (result) {
    case VNRewardedAdResult::Failed:
      return "failed";
    case VNRewardedAdResult::Skipped:
      return "skipped";
    case VNRewardedAdResult::Finished:
      return "finished";
  }
  // Reached only by a value that no case above names.
  return "failed";
}
