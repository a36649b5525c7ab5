#pragma once
// The publisher's remote configuration, answered at once from values loaded at start-up
// (`--remote-config FILE`, or remote_config.json in the data directory). Every read falls
// back to its default when the key is absent or its value does not fit the asked type;
// a value that does not fit is logged once per key.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

class RemoteConfig {
 public:
  static RemoteConfig& GetInstance();

  std::string Get(const std::string& key, const std::string& defaultValue);
  int GetInt(const std::string& key, int defaultValue);
  /// A value outside `lo` ... `hi` does not fit either: it gets the default, with its line.
  int GetInt(const std::string& key, int defaultValue, int lo, int hi);
  float GetFloat(const std::string& key, float defaultValue);
  bool GetBool(const std::string& key, bool defaultValue);
  bool Has(const std::string& key) const { return _values.contains(key); }

  /// Replaces every value with the members of a JSON object. False (and nothing changed)
  /// when the file cannot be read or is not a JSON object; the reason goes to the log and
  /// to `error`.
  bool LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
  void SetValues(nlohmann::json object);
  void Set(const std::string& key, nlohmann::json value) { _values[key] = std::move(value); }
  void Clear();
  const nlohmann::json& Values() const { return _values; }

 private:
  void ReportMismatch(const std::string& key, const char* expected);

  nlohmann::json _values = nlohmann::json::object();
  std::set<std::string> _reported;
};
