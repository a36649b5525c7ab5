#pragma once
// Plain records to and from JSON. Writing keeps the keys in field order (use
// nlohmann::ordered_json); reading is tolerant: absent keys keep the field's value,
// unknown keys are ignored, a value of the wrong type keeps the field and logs the key.
//
// Every JSON text from outside (save, preferences, remote values, level files, scripts) is
// read through ParseJson, and every number from it through JsonInt / JsonFloat, so a value
// an int or a float cannot hold never reaches arithmetic.
#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

/// The deepest nesting ParseJson accepts: our own files need a handful of levels, and
/// deeper values would exhaust the stack when copied or written out.
inline constexpr int kMaxJsonDepth = 32;

/// Parses text to a JSON value in one pass. On failure (bad syntax, a number beyond the
/// range of a double, nesting deeper than kMaxJsonDepth) returns a discarded value and
/// fills `error` with the reason.
nlohmann::json ParseJson(const std::string& text, std::string* error);
/// The same, keeping every object's keys in the order of the text.
OrderedJson ParseOrderedJson(const std::string& text, std::string* error);

/// The value as a 32-bit integer from `lo` to `hi`; nothing for another kind, a fraction
/// or a whole number out of that range.
std::optional<int> JsonInt(const nlohmann::json& value, int lo = INT_MIN, int hi = INT_MAX);
/// The value as a float from `lo` to `hi`; nothing for another kind or a number out of
/// that range (by default: one a float cannot hold, which would become infinity).
std::optional<float> JsonFloat(const nlohmann::json& value, float lo = -FLT_MAX,
                               float hi = FLT_MAX);

class JsonReader {
 public:
  /// `context` names the record in log lines ("save file", "tuning asset").
  JsonReader(const nlohmann::json& object, std::string context);

  bool Has(const char* key) const;
  void Read(const char* key, int& field);
  /// A whole number from `lo` to `hi`; any other value is rejected.
  void Read(const char* key, int& field, int lo, int hi);
  void Read(const char* key, float& field);
  void Read(const char* key, bool& field);
  void Read(const char* key, std::string& field);
  void Read(const char* key, std::vector<int>& field);
  void Read(const char* key, std::vector<float>& field);
  void Read(const char* key, std::vector<std::string>& field);
  /// The raw value for nested records; null when absent.
  const nlohmann::json* Find(const char* key) const;
  /// Logs a value of the wrong type for `key`.
  void Reject(const char* key, const char* expected);

  /// Number of keys that held a value of the wrong type.
  int Rejected() const { return _rejected; }

 private:
  const nlohmann::json& _object;
  std::string _context;
  int _rejected = 0;
};

}  // namespace engine
