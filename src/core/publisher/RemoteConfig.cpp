/*
 * Holds one JSON object of remote values and hands them out by type. The typed getters share one
 * path: a missing or null key gives the default silently, a fitting value or text that reads
 * completely as one is returned, and the rest gives the default with a warning. Loading replaces
 * the whole object and also forgets which keys were warned about.
 */
#include "core/publisher/RemoteConfig.h"

#include <charconv>
#include <climits>
#include <sstream>

#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/json/JsonRecord.h"

RemoteConfig& RemoteConfig::GetInstance() {
  static RemoteConfig instance;
  return instance;
}

void RemoteConfig::ReportMismatch(const std::string& key, const char* expected) {
  // A getter called every frame warns once per key until the values are replaced. The set is
  // shared by the getters, so a key reported as a bad integer is not reported again as a bad
  // number.
  if (!_reported.insert(key).second) return;
  engine::Log::Warning("remote config: \"" + key + "\" is not " + expected + "; using the default");
}

std::string RemoteConfig::Get(const std::string& key, const std::string& defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  // Returned directly, since dump would add quotes and escapes.
  if (it->is_string()) return it->get<std::string>();
  // Remote values are text on the wire; a number or object given in the file reads as its
  // JSON text, so JSON-valued keys may be written either way.
  return it->dump();
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue) {
  return GetInt(key, defaultValue, INT_MIN, INT_MAX);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, int lo, int hi) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  std::optional<int> value;
  if (it->is_string()) {
    const std::string text = it->get<std::string>();
    int parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used: "12" gives 12, while "12px", " 12" and "" fail, as does a
    // number too large for an int.
    if (ec == std::errc() && end == text.data() + text.size()) value = parsed;
    // Out of range is refused, not clamped: with 0 to 10, "11" gives the default, which is itself
    // not checked against the range.
    if (value && (*value < lo || *value > hi)) value.reset();
  } else {
    value = engine::JsonInt(*it, lo, hi);
  }
  if (value) return *value;
  if (lo == INT_MIN && hi == INT_MAX) {
    ReportMismatch(key, "an integer");
  } else {
    ReportMismatch(
        key, ("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str());
  }
  return defaultValue;
}

float RemoteConfig::GetFloat(const std::string& key, float defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  std::optional<float> value;
  if (it->is_string()) {
    std::istringstream in(it->get<std::string>());
    // Keeps the point as the decimal mark; under a global locale with a decimal comma, "1.5" could
    // stop at 1 and be refused.
    in.imbue(std::locale::classic());
    double parsed = 0;
    // Nothing may follow the number, so "1.5x" and even "1.5 " are refused.
    if (in >> parsed && in.peek() == std::char_traits<char>::eof()) {
      value = engine::JsonFloat(parsed);
    }
  } else {
    value = engine::JsonFloat(*it);
  }
  if (value) return *value;
  ReportMismatch(key, "a number");
  return defaultValue;
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  if (it->is_boolean()) return it->get<bool>();
  // Only the integers 0 and 1 count as flags; 2 or the real number 1.0 falls through to the
  // warning.
  if (it->is_number_integer() && (it->get<int64_t>() == 0 || it->get<int64_t>() == 1)) {
    return it->get<int64_t>() == 1;
  }
  if (it->is_string()) {
    const std::string text = it->get<std::string>();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
  }
  ReportMismatch(key, "true or false");
  return defaultValue;
}

bool RemoteConfig::LoadFromFile(const std::filesystem::path& path, std::string* error) {
  std::string why;
  std::optional<std::string> text = engine::ReadFile(path, &why);
  if (text) {
    std::string parseError;
    nlohmann::json value = engine::ParseJson(*text, &parseError);
    if (value.is_object()) {
      // The values are replaced only once the file has proved to be an object, so a failed load
      // leaves the earlier ones in force.
      SetValues(std::move(value));
      return true;
    }
    why = path.string() + " is not a JSON object" + (parseError.empty() ? "" : ": " + parseError);
  }
  engine::Log::Error("remote config: " + why);
  if (error) *error = why;
  return false;
}

void RemoteConfig::SetValues(nlohmann::json object) {
  // Anything but an object becomes an empty one, so every key then reads as missing.
  _values = object.is_object() ? std::move(object) : nlohmann::json::object();
  _reported.clear();
}

void RemoteConfig::Clear() { SetValues(nlohmann::json::object()); }
