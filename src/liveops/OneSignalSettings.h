#pragma once
// The push service's application identifiers for the global and the China build, and
// whether the service is on (assets/tuning/one_signal_settings.json).
#include <filesystem>
#include <string>

struct OneSignalSettings {
  bool isActive = true;
  bool isChina = false;
  std::string globalId;
  std::string chinaId;

  /// The identifier of this build.
  const std::string& AppId() const { return isChina ? chinaId : globalId; }
  /// Missing or damaged: the defaults, with a log line.
  static OneSignalSettings Load(const std::filesystem::path& path);
};
