// A whole remote configuration file: it loads only as a JSON object, every key the game
// reads gives a usable value, and the tuning asset after the overrides keeps its promises.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "SettingsChecks.h"
#include "core/RemoteConfigManager.h"
#include "core/publisher/AdSimulation.h"
#include "core/publisher/RemoteConfig.h"
#include "platform/json/JsonRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  fuzz::DataDirectory();
  fuzz::ShippedSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = fuzz::DataDirectory() / "remote_config.json";
  fuzz::Write(file, bytes);

  RemoteConfig config;
  const bool loaded = config.LoadFromFile(file);
  std::string error;
  FUZZ_CHECK(loaded == engine::ParseJson(bytes, &error).is_object(),
             "a file loads exactly when it is a JSON object");

  GameSettings settings = fuzz::ShippedSettings();
  RemoteConfigManager::Apply(settings, config);
  fuzz::CheckSettings(settings);

  // The keys other parts read directly, and every value as text.
  for (const auto& [key, value] : config.Values().items()) config.Get(key, "");
  const AdSimulation ads = AdSimulation::FromRemoteConfig(config);
  FUZZ_CHECK(std::isfinite(ads.readyDelay) && std::isfinite(ads.adDuration),
             "ad timings are finite");
  FUZZ_CHECK(std::isfinite(config.GetFloat("android_loading_duration", 4)) &&
                 std::isfinite(config.GetFloat("volume_multiplier", 1)),
             "remote floats are finite");
  config.GetInt("android_target_fps", 60);
  config.GetInt("rate_us_level", 2);
  config.GetInt("small_business_button_level", 2);
  config.GetBool("default_vibration_mode", true);
  config.Get("new_level_sequence", "");
  return 0;
}
