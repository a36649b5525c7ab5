/*
 * Holds a level as parallel lists, where element i of each object list describes object i, and
 * converts that form to and from JSON and LevelTemplateData. FromJson checks the type of each
 * field and that the pool lists agree in length; ToLevel later checks the object lists and looks
 * up each identifier's kind. Both add readable lines to `errors` and return nothing on failure.
 * Code that adds or removes an object must touch the five object lists together, or ToLevel
 * rejects the data.
 */
#include "persistence/LevelData.h"

#include <charconv>
#include <string>

#include "persistence/ObjectData.h"
#include "platform/NumberText.h"

namespace {

// The shortest decimal that reads back as the same float, so the JSON shows 0.8, not
// 0.800000011920929.
double Exact(float value) {
  char text[32];
  auto [end, ec] = engine::ToChars(text, text + sizeof text, value);
  // Should the text conversion fail, the plain widened value is used, which is still correct but
  // longer in the file.
  return ec == std::errc() ? std::stod(std::string(text, end)) : double(value);
}

nlohmann::ordered_json Json(const engine::Vec3& v) {
  return nlohmann::ordered_json::array({Exact(v.x), Exact(v.y), Exact(v.z)});
}
nlohmann::ordered_json Json(const engine::Color& c) {
  return nlohmann::ordered_json::array({Exact(c.r), Exact(c.g), Exact(c.b), Exact(c.a)});
}

template <class T>
nlohmann::ordered_json JsonList(const std::vector<T>& list) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const T& item : list) out.push_back(Json(item));
  return out;
}

// Fills `count` floats starting at `out`; callers pass the address of a vector's or colour's first
// component and rely on the others following it in memory. The length must match exactly, so [1,
// 0, 0] is no colour. After a failure `out` may be partly written.
bool ReadFloats(const nlohmann::ordered_json& value, float* out, size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// Reads one list field; false (with a line in `errors`) when it is not a list of the kind.
template <class T>
bool ReadList(const nlohmann::ordered_json& json, const char* key, std::vector<T>& out,
              std::vector<std::string>& errors) {
  auto it = json.find(key);
  if (it == json.end()) return true;  // all lists are empty on construction
  if (!it->is_array()) {
    errors.push_back(std::string("\"") + key + "\" must be a list");
    return false;
  }
  out.clear();
  for (size_t i = 0; i < it->size(); ++i) {
    const auto& value = (*it)[i];
    T item{};
    bool ok = false;
    if constexpr (std::is_same_v<T, int>) {
      // A number written with a fraction, even 3.0, is not an integer to the JSON library and is
      // refused.
      ok = value.is_number_integer();
      if (ok) item = value.template get<int>();
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
      ok = ReadFloats(value, &item.x, 3);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
      ok = ReadFloats(value, &item.r, 4);
    } else {
      // What remains are the parameter lists, whose elements must be JSON objects.
      ok = value.is_object();
      if (ok) item = value;
    }
    if (!ok) {
      errors.push_back(std::string("\"") + key + "\" element " + std::to_string(i) +
                       " has the wrong form");
      // Stops at the first bad element, so a list adds at most one line to `errors`.
      return false;
    }
    out.push_back(std::move(item));
  }
  return true;
}

template <class T>
bool ReadValue(const nlohmann::ordered_json& json, const char* key, T& out,
               std::vector<std::string>& errors) {
  auto it = json.find(key);
  // A missing key is no error: `out` keeps the default it was constructed with.
  if (it == json.end()) return true;
  bool ok = false;
  if constexpr (std::is_same_v<T, int>) {
    ok = it->is_number_integer();
  } else if constexpr (std::is_same_v<T, float>) {
    // Whole numbers are accepted here too, so a length may be written as 200 or 200.0.
    ok = it->is_number();
  } else {
    ok = it->is_string();
  }
  if (!ok) {
    errors.push_back(std::string("\"") + key + "\" has the wrong type");
    return false;
  }
  out = it->template get<T>();
  return true;
}

}  // namespace

// Takes over the five fields that describe the level as a whole, the same ones ToLevel copies
// back. Objects, pools, the platform material and the cursor position stay as they are.
void LevelData::SetLevelFields(const LevelTemplateData& level) {
  levelName = level.name;
  background = level.background;
  fogColor = level.fogColor;
  trackLength = level.trackLength;
  trackWidth = level.trackWidth;
}

void LevelData::AddObject(int objectID, const engine::Vec3& position, const engine::Vec3& rotation,
                          const engine::Vec3& scale, nlohmann::ordered_json params) {
  _levelObjectIDArray.push_back(objectID);
  _levelObjectPosArray.push_back(position);
  _levelObjectRotArray.push_back(rotation);
  _levelObjectScaleArray.push_back(scale);
  _levelObjectParamsArray.push_back(std::move(params));
}

void LevelData::InsertObject(size_t index, int objectID, const engine::Vec3& position,
                             const engine::Vec3& rotation, const engine::Vec3& scale,
                             nlohmann::ordered_json params) {
  if (index >= ObjectCount() || _levelObjectParamsArray.size() != ObjectCount()) {
    return AddObject(objectID, position, rotation, scale, std::move(params));
  }
  // Iterator arithmetic is signed, hence the cast; the check above has made sure that the index
  // lies inside the lists.
  const auto at = static_cast<std::ptrdiff_t>(index);
  _levelObjectIDArray.insert(_levelObjectIDArray.begin() + at, objectID);
  _levelObjectPosArray.insert(_levelObjectPosArray.begin() + at, position);
  _levelObjectRotArray.insert(_levelObjectRotArray.begin() + at, rotation);
  _levelObjectScaleArray.insert(_levelObjectScaleArray.begin() + at, scale);
  _levelObjectParamsArray.insert(_levelObjectParamsArray.begin() + at, std::move(params));
}

void LevelData::RemoveObject(size_t index) {
  if (index >= _levelObjectIDArray.size()) return;
  auto erase = [index](auto& list) {
    // Each list is checked by its own size because the parameter list may be empty while the
    // others are not.
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  };
  erase(_levelObjectIDArray);
  erase(_levelObjectPosArray);
  erase(_levelObjectRotArray);
  erase(_levelObjectScaleArray);
  erase(_levelObjectParamsArray);
}

// Removes the objects but leaves the pools and the level's own fields; ClearPools does the reverse
// for the three pool lists.
void LevelData::ClearObjects() {
  _levelObjectIDArray.clear();
  _levelObjectPosArray.clear();
  _levelObjectRotArray.clear();
  _levelObjectScaleArray.clear();
  _levelObjectParamsArray.clear();
}

void LevelData::ClearPools() {
  _levelCandlePoolIDArray.clear();
  _levelPoolsColorArray.clear();
  _levelPoolsDarkColorArray.clear();
}

// Puts the parameters back in the order they were written, then appends those the order does not
// mention, sorted by name as nlohmann::json keeps them. With order [width, color] and params
// color, size and width, the result is width, color, size.
nlohmann::ordered_json LevelData::OrderedParams(const TrackObjectEntry& item) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const std::string& key : item.paramOrder) {
    // A key that has since been removed from the parameters is skipped, not written as null.
    if (item.params.contains(key)) out[key] = item.params[key];
  }
  for (auto it = item.params.begin(); it != item.params.end(); ++it) {
    if (!out.contains(it.key())) out[it.key()] = it.value();
  }
  return out;
}

// The inverse of OrderedParams. nlohmann::json sorts its keys, so the written order would be lost
// without paramOrder. This covers the top level; keys inside nested objects come out sorted.
void LevelData::SplitParams(const nlohmann::ordered_json& params, TrackObjectEntry& item) {
  item.params = nlohmann::json::object();
  item.paramOrder.clear();
  for (auto it = params.begin(); it != params.end(); ++it) {
    item.params[it.key()] = nlohmann::json(it.value());
    item.paramOrder.push_back(it.key());
  }
}

std::optional<LevelTemplateData> LevelData::ToLevel(std::vector<std::string>& errors) const {
  const size_t n = _levelObjectIDArray.size();
  // The parameter list may also be empty, in which case the objects keep the parameters of a fresh
  // TrackObjectEntry. Any other difference in length would pair an object with another one's pose,
  // or read past the end of a list.
  if (_levelObjectPosArray.size() != n || _levelObjectRotArray.size() != n ||
      _levelObjectScaleArray.size() != n ||
      (!_levelObjectParamsArray.empty() && _levelObjectParamsArray.size() != n)) {
    errors.push_back("the object lists do not have one element per object (" + std::to_string(n) +
                     " identifiers)");
    return std::nullopt;
  }
  LevelTemplateData level;
  level.name = levelName;
  level.background = background;
  level.fogColor = fogColor;
  level.trackLength = trackLength;
  level.trackWidth = trackWidth;
  // The caller's list may already hold lines from earlier steps, so success is judged by whether
  // this loop adds any.
  const size_t before = errors.size();
  for (size_t i = 0; i < n; ++i) {
    const ObjectData* data = ObjectData::ForId(_levelObjectIDArray[i]);
    if (!data) {
      errors.push_back("object " + std::to_string(i) + ": no kind has the identifier " +
                       std::to_string(_levelObjectIDArray[i]));
      // Goes on after an unknown identifier so that one call reports all of them.
      continue;
    }
    TrackObjectEntry item;
    item.kind = data->kind;
    item.position = _levelObjectPosArray[i];
    item.rotation = _levelObjectRotArray[i];
    item.scale = _levelObjectScaleArray[i];
    if (i < _levelObjectParamsArray.size()) SplitParams(_levelObjectParamsArray[i], item);
    level.objects.push_back(std::move(item));
  }
  if (errors.size() != before) return std::nullopt;
  return level;
}

// ordered_json keeps the fields in the order they are set here, which is the order in the saved
// file. The key names must match those in FromJson: a missing key is not an error there, so a
// misspelt one would quietly load as the default.
nlohmann::ordered_json LevelData::ToJson() const {
  nlohmann::ordered_json json;
  json["platformMaterialIndex"] = platformMaterialIndex;
  json["_levelObjectIDArray"] = _levelObjectIDArray;
  json["_levelCandlePoolIDArray"] = _levelCandlePoolIDArray;
  json["_levelObjectPosArray"] = JsonList(_levelObjectPosArray);
  json["_levelObjectRotArray"] = JsonList(_levelObjectRotArray);
  json["_levelObjectScaleArray"] = JsonList(_levelObjectScaleArray);
  json["_levelPoolsColorArray"] = JsonList(_levelPoolsColorArray);
  json["_levelPoolsDarkColorArray"] = JsonList(_levelPoolsDarkColorArray);
  json["lastCursorZPos"] = Exact(lastCursorZPos);
  json["levelName"] = levelName;
  json["background"] = background;
  json["fogColor"] = Json(fogColor);
  json["trackLength"] = Exact(trackLength);
  json["trackWidth"] = Exact(trackWidth);
  json["_levelObjectParamsArray"] = _levelObjectParamsArray;
  return json;
}

std::optional<LevelData> LevelData::FromJson(const nlohmann::ordered_json& json,
                                             std::vector<std::string>& errors) {
  if (!json.is_object()) {
    errors.push_back("level data is a JSON object");
    return std::nullopt;
  }
  LevelData data;
  // `ok &=` in the lines below does not short-circuit, so the remaining fields are still read
  // after a failure and the caller sees the faults of all fields at once.
  bool ok = ReadValue(json, "platformMaterialIndex", data.platformMaterialIndex, errors);
  ok &= ReadList(json, "_levelObjectIDArray", data._levelObjectIDArray, errors);
  ok &= ReadList(json, "_levelCandlePoolIDArray", data._levelCandlePoolIDArray, errors);
  ok &= ReadList(json, "_levelObjectPosArray", data._levelObjectPosArray, errors);
  ok &= ReadList(json, "_levelObjectRotArray", data._levelObjectRotArray, errors);
  ok &= ReadList(json, "_levelObjectScaleArray", data._levelObjectScaleArray, errors);
  ok &= ReadList(json, "_levelPoolsColorArray", data._levelPoolsColorArray, errors);
  ok &= ReadList(json, "_levelPoolsDarkColorArray", data._levelPoolsDarkColorArray, errors);
  ok &= ReadValue(json, "lastCursorZPos", data.lastCursorZPos, errors);
  ok &= ReadValue(json, "levelName", data.levelName, errors);
  ok &= ReadValue(json, "background", data.background, errors);
  if (json.contains("fogColor")) {
    // Read directly, not through ReadValue, because a colour is a list of four numbers; as with
    // the other fields, leaving it out keeps the default.
    if (!ReadFloats(json["fogColor"], &data.fogColor.r, 4)) {
      errors.push_back("\"fogColor\" must be [r, g, b, a]");
      ok = false;
    }
  }
  ok &= ReadValue(json, "trackLength", data.trackLength, errors);
  ok &= ReadValue(json, "trackWidth", data.trackWidth, errors);
  ok &= ReadList(json, "_levelObjectParamsArray", data._levelObjectParamsArray, errors);
  if (!ok) return std::nullopt;
  // The two colour lists run parallel to the pool identifiers: three pools need three colours and
  // three dark colours. The check waits until here because the lengths mean nothing if one of the
  // lists failed to load.
  const size_t pools = data._levelCandlePoolIDArray.size();
  if (data._levelPoolsColorArray.size() != pools ||
      data._levelPoolsDarkColorArray.size() != pools) {
    errors.push_back("the pool lists do not have one element per pool");
    return std::nullopt;
  }
  return data;
}
