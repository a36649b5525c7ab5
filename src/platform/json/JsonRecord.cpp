#include "platform/json/JsonRecord.h"

#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace engine {
namespace {
bool IsInt(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned())
      return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    int64_t i = v.get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
  }
  return false;
}
}  // namespace

JsonReader::JsonReader(const nlohmann::json& object, std::string context)
    : _object(object), _context(std::move(context)) {}

bool JsonReader::Has(const char* key) const { return Find(key) != nullptr; }

const nlohmann::json* JsonReader::Find(const char* key) const {
  if (!_object.is_object()) return nullptr;
  auto it = _object.find(key);
  return it == _object.end() ? nullptr : &*it;
}

void JsonReader::Reject(const char* key, const char* expected) {
  ++_rejected;
  Log::Warning(_context + ": \"" + key + "\" is not " + expected + "; keeping its current value");
}

void JsonReader::Read(const char* key, int& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (IsInt(*v)) {
    field = v->get<int>();
  } else {
    Reject(key, "a 32-bit integer");
  }
}

void JsonReader::Read(const char* key, float& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_number() && std::isfinite(v->get<double>())) {
    field = v->get<float>();
  } else {
    Reject(key, "a number");
  }
}

void JsonReader::Read(const char* key, bool& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_boolean()) {
    field = v->get<bool>();
  } else {
    Reject(key, "true or false");
  }
}

void JsonReader::Read(const char* key, std::string& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_string()) {
    field = v->get<std::string>();
  } else {
    Reject(key, "a string");
  }
}

void JsonReader::Read(const char* key, std::vector<int>& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (!v->is_array()) return Reject(key, "an array of integers");
  std::vector<int> out;
  for (const auto& e : *v) {
    if (!IsInt(e)) return Reject(key, "an array of integers");
    out.push_back(e.get<int>());
  }
  field = std::move(out);
}

void JsonReader::Read(const char* key, std::vector<float>& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (!v->is_array()) return Reject(key, "an array of numbers");
  std::vector<float> out;
  for (const auto& e : *v) {
    if (!e.is_number()) return Reject(key, "an array of numbers");
    out.push_back(e.get<float>());
  }
  field = std::move(out);
}

void JsonReader::Read(const char* key, std::vector<std::string>& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (!v->is_array()) return Reject(key, "an array of strings");
  std::vector<std::string> out;
  for (const auto& e : *v) {
    if (!e.is_string()) return Reject(key, "an array of strings");
    out.push_back(e.get<std::string>());
  }
  field = std::move(out);
}

nlohmann::json ParseJson(const std::string& text, std::string* error) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded() && error) {
    // Parse again with exceptions only to get the parser's own words for the log.
    try {
      nlohmann::json ignored = nlohmann::json::parse(text);
      static_cast<void>(ignored);
    } catch (const nlohmann::json::parse_error& e) {
      *error = e.what();
    }
  }
  return value;
}

}  // namespace engine
