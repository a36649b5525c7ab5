#pragma once
// Plain records to and from JSON. Writing keeps the keys in field order (use
// nlohmann::ordered_json); reading is tolerant: absent keys keep the field's value,
// unknown keys are ignored, a value of the wrong type keeps the field and logs the key.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

class JsonReader {
 public:
  /// `context` names the record in log lines ("save file", "tuning asset").
  JsonReader(const nlohmann::json& object, std::string context);

  bool Has(const char* key) const;
  void Read(const char* key, int& field);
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

/// Parses text to a JSON value; on failure returns a discarded value and fills `error`.
nlohmann::json ParseJson(const std::string& text, std::string* error);

}  // namespace engine
