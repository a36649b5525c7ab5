/*
 * Converts single JSON values to and from the field types that tuning records use, behind the
 * templates that visit a record's fields. The readers build their result aside and assign it only
 * when the whole value fits, so a rejected value leaves the field as it was. The writers produce
 * forms the readers accept, and the two strict list converters report failure to the caller
 * instead of logging it.
 */
#include "core/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/NumberText.h"

// `object` is kept by reference and must outlive the reader. `_context` is declared before
// `_json`, so it is copied first and the string is moved away only afterwards; swapping the two
// members would break that.
RecordReader::RecordReader(const nlohmann::json& object, std::string context)
    : _object(object), _context(context), _json(object, std::move(context)) {}

// Call it after VisitFields, since `_visited` fills as the fields ask for their keys; called
// earlier it would report every key that does not start with an underscore.
void RecordReader::ReportUnknownKeys() const {
  if (!_object.is_object()) return;
  for (const auto& [key, value] : _object.items()) {
    if (key.starts_with('_')) continue;
    if (std::find(_visited.begin(), _visited.end(), key) != _visited.end()) continue;
    engine::Log::Warning(_context + ": unknown key \"" + key + "\" ignored");
  }
}

void RecordReader::ReadVec3(const char* key, engine::Vec3& field) {
  const nlohmann::json* v = _json.Find(key);
  if (!v) return;
  // Starting from the field lets a partial object change some axes: {"y": 2} over (1, 1, 1) gives
  // (1, 2, 1).
  engine::Vec3 out = field;
  bool ok = v->is_object();
  const char* axes[] = {"x", "y", "z"};
  for (int i = 0; ok && i < 3; ++i) {
    auto it = v->find(axes[i]);
    if (it == v->end()) continue;  // a missing axis keeps its value
    const std::optional<float> axis = engine::JsonFloat(*it);
    ok = axis.has_value();
    if (ok) out[i] = *axis;
  }
  if (!ok) return _json.Reject(key, "an object of numbers x, y and z");
  field = out;
}

void RecordReader::ReadVec2(const char* key, engine::Vec2& field) {
  const nlohmann::json* v = _json.Find(key);
  if (!v) return;
  engine::Vec2 out = field;
  bool ok = v->is_object();
  const char* axes[] = {"x", "y"};
  for (int i = 0; ok && i < 2; ++i) {
    auto it = v->find(axes[i]);
    if (it == v->end()) continue;
    ok = it->is_number() && std::isfinite(it->get<double>());
    if (ok) out[i] = it->get<float>();
  }
  if (!ok) return _json.Reject(key, "an object of numbers x and y");
  field = out;
}

namespace {

bool ParseColor(const nlohmann::json& value, engine::Color& out) {
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  // FromHex falls back for anything that is not a colour: two fallbacks tell it apart.
  const engine::Color a = engine::Color::FromHex(text.c_str(), {0, 0, 0, 0});
  // "red" comes back as the two different fallbacks and is refused, while "#00000000" gives the
  // same colour twice and passes.
  const engine::Color b = engine::Color::FromHex(text.c_str(), {1, 1, 1, 1});
  if (!(a == b)) return false;
  out = a;
  return true;
}

}  // namespace

void RecordReader::ReadColor(const char* key, engine::Color& field) {
  const nlohmann::json* v = _json.Find(key);
  if (!v) return;
  if (!ParseColor(*v, field)) _json.Reject(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

void RecordReader::ReadColors(const char* key, std::vector<engine::Color>& field) {
  const nlohmann::json* v = _json.Find(key);
  if (!v) return;
  // An empty array is valid and clears the list; one bad entry keeps the whole old list.
  std::vector<engine::Color> out(v->is_array() ? v->size() : 0);
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < out.size(); ++i) ok = ParseColor((*v)[i], out[i]);
  if (!ok) return _json.Reject(key, "an array of colours \"#RRGGBB\"");
  field = std::move(out);
}

std::string RecordReader::EnumExpectation(const char* const* names, int count) {
  std::string text = "one of";
  for (int i = 0; i < count; ++i) text += std::string(i ? ", " : " ") + "\"" + names[i] + "\"";
  return text;
}

double RecordWriter::Value(float value) {
  if (!std::isfinite(value)) return 0;  // JSON has no place for them; never in the asset
  char text[32];
  // Widening 0.71f straight to double would write about 0.7099999785. Going through the shortest
  // float text and parsing that as a double gives 0.71.
  const std::to_chars_result written = engine::ToChars(text, text + sizeof text, value);
  double shortest = value;
  engine::FromChars(text, written.ptr, shortest);
  return shortest;
}

engine::OrderedJson RecordWriter::Value(const engine::Vec3& value) {
  return {{"x", Value(value.x)}, {"y", Value(value.y)}, {"z", Value(value.z)}};
}

engine::OrderedJson RecordWriter::Value(const engine::Vec2& value) {
  return {{"x", Value(value.x)}, {"y", Value(value.y)}};
}

std::string RecordWriter::Value(const engine::Color& value) {
  auto byte = [](float c) { return engine::RoundToInt(engine::Clamp01(c) * 255); };
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(value.r), byte(value.g), byte(value.b));
  std::string hex = text;
  // Alpha is written only when it is not full: (1, 0.2, 0, 1) gives "#FF3300", and the same colour
  // at alpha 0.4 gives "#FF330066".
  if (byte(value.a) != 255) {
    std::snprintf(text, sizeof text, "%02X", byte(value.a));
    hex += text;
  }
  return hex;
}

engine::OrderedJson RecordWriter::Value(const std::vector<float>& values) {
  engine::OrderedJson array = engine::OrderedJson::array();
  for (float v : values) array.push_back(Value(v));
  return array;
}

bool JsonToInts(const nlohmann::json& value, std::vector<int>& out, int lo, int hi) {
  if (!value.is_array()) return false;
  std::vector<int> ints;
  ints.reserve(value.size());
  for (const auto& e : value) {
    const std::optional<int> i = engine::JsonInt(e, lo, hi);
    if (!i) return false;
    ints.push_back(*i);
  }
  // Reached only when each element passed; an empty array passes too and empties `out`.
  out = std::move(ints);
  return true;
}

bool JsonToFloats(const nlohmann::json& value, std::vector<float>& out, float lo, float hi) {
  if (!value.is_array()) return false;
  std::vector<float> floats;
  floats.reserve(value.size());
  for (const auto& e : value) {
    const std::optional<float> f = engine::JsonFloat(e, lo, hi);
    if (!f) return false;
    floats.push_back(*f);
  }
  out = std::move(floats);
  return true;
}
