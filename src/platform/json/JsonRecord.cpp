/*
 * Parses JSON text under a depth limit and copies checked values into fields. LimitedBuilder takes
 * nlohmann's parse events and builds the tree, and ParseLimited turns its outcome into a value or
 * an error text. JsonReader finds a key and checks its value: a missing key leaves the field alone
 * silently, while an unfit value is counted, logged and leaves it alone too.
 */
#include "platform/json/JsonRecord.h"

#include <cmath>

#include "platform/Log.h"

namespace engine {
namespace {

// Builds the value as nlohmann's own reader does, but stops at kMaxJsonDepth and keeps
// the parser's words for the failure, so nothing is parsed twice and nothing throws.
template <class Json>
class LimitedBuilder {
 public:
  explicit LimitedBuilder(Json& root) : _root(root) {}

  // In all these handlers true tells the parser to go on and false stops it.
  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(typename Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(typename Json::number_unsigned_t value) { return Put(value); }
  bool number_float(typename Json::number_float_t value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(typename Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool key(std::string& name) {
    // Creates the member as null and remembers where the coming value belongs. A repeated key
    // finds the same slot, so {"a":1,"a":2} ends with 2.
    _slot = &(*_open.back())[name];
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const typename Json::exception& e) {
    _error = e.what();
    return false;
  }

  const std::string& Error() const { return _error; }

 private:
  // Pointers into open containers stay valid: a container only grows after the child
  // opened in it has closed.
  Json* Place(Json value) {
    // With nothing open this is the outermost value, which becomes the root.
    if (_open.empty()) {
      _root = std::move(value);
      return &_root;
    }
    Json& parent = *_open.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    *_slot = std::move(value);
    return _slot;
  }
  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    // The size of `_open` is the current depth, so kMaxJsonDepth containers may be nested and the
    // next one inside them is refused.
    if (_open.size() >= size_t(kMaxJsonDepth)) {
      _error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    // For {"a":[1,2]} the object becomes the root and is pushed, the key points `_slot` at "a",
    // the array is placed there and pushed, 1 and 2 are appended to it, and the two ends pop both.
    _open.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  std::vector<Json*> _open;
  Json* _slot = nullptr;
  std::string _error;
};

template <class Json>
Json ParseLimited(const std::string& text, std::string* error) {
  Json value;
  LimitedBuilder<Json> builder(value);
  // Also false when other text follows the value, as the parser expects the input to end there.
  if (Json::sax_parse(text, &builder)) return value;
  if (error) *error = builder.Error();
  // Discarded rather than null, because the text "null" parses to a real null; is_discarded()
  // tells them apart.
  return Json(Json::value_t::discarded);
}

}  // namespace

nlohmann::json ParseJson(const std::string& text, std::string* error) {
  return ParseLimited<nlohmann::json>(text, error);
}

OrderedJson ParseOrderedJson(const std::string& text, std::string* error) {
  return ParseLimited<OrderedJson>(text, error);
}

std::optional<int> JsonInt(const nlohmann::json& value, int lo, int hi) {
  // Unsigned is tested first because is_number_integer is true for it as well, and reading
  // 18446744073709551615 as int64_t would give -1.
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    // A negative `hi` is ruled out before its cast, which would make it a huge bound. A `lo` of 0
    // or less needs no test: with -5 to 10, 7 passes and 11 is refused.
    if (hi < 0 || v > uint64_t(hi) || (lo > 0 && v < uint64_t(lo))) return std::nullopt;
    return int(v);
  }
  // A number written as 3.0 is stored as floating point and is refused, though its value is whole.
  if (!value.is_number_integer()) return std::nullopt;
  const int64_t v = value.get<int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return int(v);
}

// Takes whole numbers too, so 3 reads as 3.0. A NaN fails the range test because it compares false
// with both bounds.
std::optional<float> JsonFloat(const nlohmann::json& value, float lo, float hi) {
  if (!value.is_number()) return std::nullopt;
  const double v = value.get<double>();
  // Compared as doubles: a double beyond a float's range must not be converted first.
  if (!(v >= double(lo) && v <= double(hi))) return std::nullopt;
  return float(v);
}

JsonReader::JsonReader(const nlohmann::json& object, std::string context)
    : _object(object), _context(std::move(context)) {}

bool JsonReader::Has(const char* key) const { return Find(key) != nullptr; }

const nlohmann::json* JsonReader::Find(const char* key) const {
  // A value that is not an object acts like one without keys. A key holding null is found, though,
  // so the Read methods reject it instead of treating it as missing.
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
  if (std::optional<int> i = JsonInt(*v)) {
    field = *i;
  } else {
    Reject(key, "a 32-bit integer");
  }
}

void JsonReader::Read(const char* key, int& field, int lo, int hi) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  // Out of range is refused, not clamped: with 0 to 10, a 12 leaves the field as it was.
  if (std::optional<int> i = JsonInt(*v, lo, hi)) {
    field = *i;
  } else {
    const std::string expected =
        "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    Reject(key, expected.c_str());
  }
}

void JsonReader::Read(const char* key, float& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (std::optional<float> f = JsonFloat(*v)) {
    field = *f;
  } else {
    Reject(key, "a number a float can hold");
  }
}

void JsonReader::Read(const char* key, bool& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  // The numbers 0 and 1 and the string "true" are rejected, not converted.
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
  // Filled on the side and moved in at the end, so one bad element rejects the whole array: [1, 2,
  // "x"] counts one rejection and leaves the field unchanged. An empty array is valid and empties
  // the field.
  std::vector<int> out;
  for (const auto& e : *v) {
    std::optional<int> i = JsonInt(e);
    if (!i) return Reject(key, "an array of integers");
    out.push_back(*i);
  }
  field = std::move(out);
}

void JsonReader::Read(const char* key, std::vector<float>& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (!v->is_array()) return Reject(key, "an array of numbers");
  std::vector<float> out;
  for (const auto& e : *v) {
    // Whole numbers pass, so [1, 2.5] is read in full.
    std::optional<float> f = JsonFloat(e);
    if (!f) return Reject(key, "an array of numbers");
    out.push_back(*f);
  }
  field = std::move(out);
}

void JsonReader::Read(const char* key, std::vector<std::string>& field) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (!v->is_array()) return Reject(key, "an array of strings");
  std::vector<std::string> out;
  for (const auto& e : *v) {
    // Elements are not converted to text, so ["a", 1] is rejected as a whole.
    if (!e.is_string()) return Reject(key, "an array of strings");
    out.push_back(e.get<std::string>());
  }
  field = std::move(out);
}

}  // namespace engine
