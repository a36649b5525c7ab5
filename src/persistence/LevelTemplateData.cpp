/*
 * Reads level files into checked records, writes them back as text and lists the files of a
 * folder. Load hands a file's text to ParseText, which parses it in the file's own key order and
 * passes a plain copy to Parse for the checks. Problems collect in the caller's error list, so one
 * reading can report several, and a level comes back only if that reading added none. ToFileText
 * goes the other way and relies on the parameter order that ParseText stored.
 */
#include "persistence/LevelTemplateData.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "persistence/TrackObjectRegistry.h"
#include "platform/NumberText.h"
#include "platform/files/AtomicFile.h"
#include "platform/json/JsonRecord.h"

namespace {

// What a track may measure, and how an object on it may stand: a level beyond these can
// neither be played nor drawn (sizes far past them even overflow the scene's arithmetic).
struct Span {
  float lo;
  float hi;
};
constexpr Span kTrackLength{10, 10000};
constexpr Span kTrackWidth{2, 100};
constexpr Span kHeight{-10, 50};  // an object's y, above or below the track's surface
constexpr Span kRotation{-360, 360};
constexpr Span kScale{0.01f, 100};

// A missing key counts as success and leaves `out` at the default it came with. On failure the
// components before the bad one are already overwritten, so the caller has to drop the object
// rather than go on with it.
bool ReadVec3(const nlohmann::json& object, const char* key, const Span& span, engine::Vec3& out) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_array() || it->size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<float> v = engine::JsonFloat((*it)[i], span.lo, span.hi);
    if (!v) return false;
    out[static_cast<int>(i)] = *v;
  }
  return true;
}

// "from 2 to 100"
std::string Range(const Span& span) {
  char text[64];
  std::snprintf(text, sizeof text, "from %g to %g", double(span.lo), double(span.hi));
  return text;
}

}  // namespace

std::optional<LevelTemplateData> LevelTemplateData::Load(const std::filesystem::path& path,
                                                         std::vector<std::string>& errors) {
  std::string why;
  const std::optional<std::string> text = engine::ReadFile(path, &why);
  if (!text) {
    errors.push_back(why);
    return std::nullopt;
  }
  return ParseText(*text, path.filename().string(), errors);
}

std::optional<LevelTemplateData> LevelTemplateData::ParseText(const std::string& text,
                                                              const std::string& source,
                                                              std::vector<std::string>& errors) {
  std::string why;
  // Read once in the file's order, which the parameters keep; the checks read a plain copy.
  engine::OrderedJson ordered = engine::ParseOrderedJson(text, &why);
  if (ordered.is_discarded()) {
    errors.push_back(source + ": not JSON: " + why);
    return std::nullopt;
  }
  std::optional<LevelTemplateData> level = Parse(nlohmann::json(ordered), source, errors);
  if (!level) return level;
  // Every object was kept (a level with a bad object is refused), so they match by index.
  const auto& objects = ordered["objects"];
  for (size_t i = 0; i < level->objects.size() && i < objects.size(); ++i) {
    auto params = objects[i].find("params");
    if (params == objects[i].end() || !params->is_object()) continue;
    for (auto it = params->begin(); it != params->end(); ++it) {
      level->objects[i].paramOrder.push_back(it.key());
    }
  }
  return level;
}

std::optional<LevelTemplateData> LevelTemplateData::Parse(const nlohmann::json& document,
                                                          const std::string& source,
                                                          std::vector<std::string>& errors) {
  // The list may already hold problems from other files, so success is judged by whether it grew,
  // not by whether it is empty.
  const size_t errorsBefore = errors.size();
  auto fail = [&](const std::string& what) { errors.push_back(source + ": " + what); };
  if (!document.is_object()) {
    fail("a level is a JSON object");
    return std::nullopt;
  }
  LevelTemplateData level;
  engine::JsonReader reader(document, source);
  reader.Read("name", level.name);
  reader.Read("background", level.background);
  // The track's size, present or not, within what can be played and drawn.
  auto size = [&](const char* key, const Span& span, float& field) {
    const nlohmann::json* v = reader.Find(key);
    // An absent key puts the field's default through the same range check. A refused value leaves
    // the default in place, so the object checks further down still have a usable track size to
    // measure against.
    const std::optional<float> read = v ? engine::JsonFloat(*v, span.lo, span.hi) : field;
    if (read && *read >= span.lo && *read <= span.hi) {
      field = *read;
    } else {
      // Built in steps: g++ 12 warns falsely on one chain of + here at -O3.
      std::string why = "\"";
      why += key;
      why += "\" must be a number ";
      why += Range(span);
      fail(why);
    }
  };
  size("trackLength", kTrackLength, level.trackLength);
  size("trackWidth", kTrackWidth, level.trackWidth);
  std::string fog;
  reader.Read("fogColor", fog);
  if (!fog.empty()) {
    // The fallback colour doubles as the failure signal: two hex digits can't give a negative red,
    // so r < 0 means that the text did not parse.
    engine::Color parsed = engine::Color::FromHex(fog.c_str(), engine::Color{-1, -1, -1, -1});
    if (parsed.r < 0) {
      fail("fogColor \"" + fog + "\" is not #RRGGBB");
    } else {
      level.fogColor = parsed;
    }
  }
  if (reader.Rejected() > 0) fail("a level field has the wrong type");

  const nlohmann::json* objects = reader.Find("objects");
  if (!objects || !objects->is_array()) {
    fail("\"objects\" must be an array");
    // Unlike the failures above, this one ends the reading at once, as there are no objects left
    // to check.
    return std::nullopt;
  }
  int finishes = 0;
  for (size_t i = 0; i < objects->size(); ++i) {
    const nlohmann::json& o = (*objects)[i];
    const std::string where = "object " + std::to_string(i);
    if (!o.is_object() || !o.contains("kind") || !o["kind"].is_string()) {
      fail(where + ": needs a \"kind\"");
      // A bad object reports its first problem and the loop moves on, so one pass can name faults
      // in several objects.
      continue;
    }
    TrackObjectEntry item;
    item.kind = o["kind"].get<std::string>();
    const std::string named = where + " (" + item.kind + ")";
    // Positions are checked against the track below; here only that a float holds them.
    const Span anywhere{-FLT_MAX, FLT_MAX};
    if (!ReadVec3(o, "position", anywhere, item.position)) {
      fail(named + ": \"position\" is an array of three numbers");
      continue;
    }
    if (!ReadVec3(o, "rotation", kRotation, item.rotation)) {
      fail(named + ": \"rotation\" is an array of three numbers " + Range(kRotation));
      continue;
    }
    if (!ReadVec3(o, "scale", kScale, item.scale)) {
      fail(named + ": \"scale\" is an array of three numbers " + Range(kScale));
      continue;
    }
    if (o.contains("params")) {
      if (!o["params"].is_object()) {
        fail(named + ": \"params\" must be an object");
        continue;
      }
      item.params = o["params"];
    }
    const TrackObjectRegistry::Kind* kind = TrackObjectRegistry::Find(item.kind);
    if (!kind) {
      fail(named + ": unknown kind");
      continue;
    }
    // A kind without a validate function accepts any parameters; otherwise an empty string from it
    // means that they are acceptable.
    if (std::string bad = kind->validate ? kind->validate(item.params) : ""; !bad.empty()) {
      fail(named + ": " + bad);
      continue;
    }
    // x is measured from the track's centre line and z from its start. A track 10 wide and 200
    // long takes x from about -5.01 to 5.01 and z from 0 to about 200.01; the small allowance
    // covers the sides and the far end, not z = 0.
    const float halfWidth = level.trackWidth * 0.5f;
    if (std::abs(item.position.x) > halfWidth + 0.01f || item.position.z < 0 ||
        item.position.z > level.trackLength + 0.01f || item.position.y < kHeight.lo ||
        item.position.y > kHeight.hi) {
      fail(named + ": stands outside the track");
      continue;
    }
    // Counted only after every check has passed, so a finish refused above also brings the "has no
    // finish line" message.
    if (item.kind == "finish") ++finishes;
    level.objects.push_back(std::move(item));
  }
  if (finishes == 0) fail("has no finish line");
  if (finishes > 1) fail("has " + std::to_string(finishes) + " finish lines");
  // Skipped objects have each added an error, so a returned level holds every object of the file
  // at its original index. ParseText needs that to pair them up again.
  if (errors.size() != errorsBefore) return std::nullopt;
  return level;
}

namespace {

// The shortest text that reads back as the same float.
std::string Number(float value) {
  char text[32];
  auto [end, ec] = engine::ToChars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "0";
}

// Texts are appended piece by piece: g++ 12 warns falsely on long chains of + at -O3.
void AppendVector(std::string& text, const engine::Vec3& v) {
  text += '[';
  text += Number(v.x);
  text += ", ";
  text += Number(v.y);
  text += ", ";
  text += Number(v.z);
  text += ']';
}

std::string Hex(const engine::Color& c) {
  // Clamping first keeps each channel within two hex digits. The default fog 0.82, 0.88, 0.96
  // scales to 209, 224 and 245 and is written as #D1E0F5; alpha is not written.
  auto byte = [](float f) { return static_cast<unsigned>(std::lround(engine::Clamp01(f) * 255)); };
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// Parameters in the order they were written, then any others by name.
void AppendParams(std::string& text, const TrackObjectEntry& item) {
  // paramOrder is only a hint and may disagree with params after an edit: keys no longer present
  // are skipped, new ones follow alphabetically. With the order b, x, a and the params a, b, c the
  // result is b, a, c.
  std::vector<std::string> keys;
  for (const std::string& key : item.paramOrder) {
    if (item.params.contains(key)) keys.push_back(key);
  }
  for (auto it = item.params.begin(); it != item.params.end(); ++it) {
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) keys.push_back(it.key());
  }
  text += '{';
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) text += ", ";
    text += nlohmann::json(keys[i]).dump();
    text += ": ";
    text += item.params[keys[i]].dump();
  }
  text += '}';
}

// `value` must already be JSON text, quotes included. The line ends with a comma, so another field
// has to follow it; ToFileText therefore writes "objects" last.
void AppendField(std::string& text, const char* key, const std::string& value) {
  text += "  \"";
  text += key;
  text += "\": ";
  text += value;
  text += ",\n";
}

}  // namespace

// An object's rotation, scale and params are left out when they are 0, 1 and empty, the values
// Parse gives for a missing key. The level's own fields and each object's position are written in
// any case.
std::string LevelTemplateData::ToFileText() const {
  std::string text = "{\n";
  AppendField(text, "name", nlohmann::json(name).dump());
  AppendField(text, "background", nlohmann::json(background).dump());
  AppendField(text, "fogColor", nlohmann::json(Hex(fogColor)).dump());
  AppendField(text, "trackLength", Number(trackLength));
  AppendField(text, "trackWidth", Number(trackWidth));
  text += "  \"objects\": [";
  for (size_t i = 0; i < objects.size(); ++i) {
    const TrackObjectEntry& item = objects[i];
    text += i == 0 ? "\n" : ",\n";
    text += "    {\"kind\": ";
    text += nlohmann::json(item.kind).dump();
    text += ", \"position\": ";
    AppendVector(text, item.position);
    if (item.rotation != engine::Vec3(0)) {
      text += ", \"rotation\": ";
      AppendVector(text, item.rotation);
    }
    if (item.scale != engine::Vec3(1)) {
      text += ", \"scale\": ";
      AppendVector(text, item.scale);
    }
    if (!item.params.empty()) {
      text += ", \"params\": ";
      AppendParams(text, item);
    }
    text += '}';
  }
  text += objects.empty() ? "]\n" : "\n  ]\n";
  text += "}\n";
  return text;
}

// A folder that can't be opened gives an empty list, not an exception. Directory order is
// unspecified, hence the sort; it compares text, so level_10 would come before level_2 and numbers
// need leading zeros. The extension must be lower-case ".json".
std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}
