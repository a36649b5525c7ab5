#include "core/publisher/RemoteConfig.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/Log.h"
#include "platform/json/JsonRecord.h"

RemoteConfig& RemoteConfig::GetInstance() {
  static RemoteConfig instance;
  return instance;
}

void RemoteConfig::ReportMismatch(const std::string& key, const char* expected) {
  if (!_reported.insert(key).second) return;
  engine::Log::Warning("remote config: \"" + key + "\" is not " + expected + "; using the default");
}

std::string RemoteConfig::Get(const std::string& key, const std::string& defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  if (it->is_string()) return it->get<std::string>();
  // Remote values are text on the wire; a number or object given in the file reads as its
  // JSON text, so JSON-valued keys may be written either way.
  return it->dump();
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  if (it->is_number_integer()) {
    int64_t v = it->is_number_unsigned()
                    ? int64_t(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                    : it->get<int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return int(v);
  } else if (it->is_string()) {
    const std::string text = it->get<std::string>();
    std::istringstream in(text);
    int v = 0;
    if (in >> v && in.peek() == std::char_traits<char>::eof()) return v;
  }
  ReportMismatch(key, "an integer");
  return defaultValue;
}

float RemoteConfig::GetFloat(const std::string& key, float defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  double v = std::nan("");
  if (it->is_number()) {
    v = it->get<double>();
  } else if (it->is_string()) {
    std::istringstream in(it->get<std::string>());
    in.imbue(std::locale::classic());
    double parsed = 0;
    if (in >> parsed && in.peek() == std::char_traits<char>::eof()) v = parsed;
  }
  if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) return float(v);
  ReportMismatch(key, "a number");
  return defaultValue;
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end() || it->is_null()) return defaultValue;
  if (it->is_boolean()) return it->get<bool>();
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

bool RemoteConfig::LoadFromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("remote config: cannot read " + path.string());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  nlohmann::json value = engine::ParseJson(text.str(), &error);
  if (!value.is_object()) {
    engine::Log::Error("remote config: " + path.string() + " is not a JSON object" +
                       (error.empty() ? "" : ": " + error));
    return false;
  }
  SetValues(std::move(value));
  return true;
}

void RemoteConfig::SetValues(nlohmann::json object) {
  _values = object.is_object() ? std::move(object) : nlohmann::json::object();
  _reported.clear();
}

void RemoteConfig::Clear() { SetValues(nlohmann::json::object()); }
