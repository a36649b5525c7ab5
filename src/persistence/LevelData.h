#pragma once
// A level as placement data: every placed object by kind identifier with its position,
// rotation and scale (parallel lists: element i of each belongs to object i), and the wax
// pools' palette slots and colours (parallel too). It is the import and export form of the
// level editor; the fields after `lastCursorZPos` carry what a level file holds besides the
// placement, so a level goes through this record and back to the same file.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "persistence/LevelTemplateData.h"
#include "platform/Math.h"

struct LevelData {
  int platformMaterialIndex = 0;
  std::vector<int> _levelObjectIDArray;
  std::vector<int> _levelCandlePoolIDArray;
  std::vector<engine::Vec3> _levelObjectPosArray;
  std::vector<engine::Vec3> _levelObjectRotArray;  // local Euler degrees
  std::vector<engine::Vec3> _levelObjectScaleArray;
  std::vector<engine::Color> _levelPoolsColorArray;
  std::vector<engine::Color> _levelPoolsDarkColorArray;
  float lastCursorZPos = 0;

  // The level file's own fields.
  std::string levelName;
  std::string background = "day";
  engine::Color fogColor{0.82f, 0.88f, 0.96f, 1};
  float trackLength = 200;
  float trackWidth = 10;
  /// Each object's parameters, keys in the order they are written (parallel to the objects).
  std::vector<nlohmann::ordered_json> _levelObjectParamsArray;

  /// Takes the level file's own fields (name, background, fog, track size).
  void SetLevelFields(const LevelTemplateData& level);
  size_t ObjectCount() const { return _levelObjectIDArray.size(); }
  /// Appends one object to every object list.
  void AddObject(int objectID, const engine::Vec3& position, const engine::Vec3& rotation,
                 const engine::Vec3& scale, nlohmann::ordered_json params);
  /// Puts one object at `index` of every object list (the end when beyond it).
  void InsertObject(size_t index, int objectID, const engine::Vec3& position,
                    const engine::Vec3& rotation, const engine::Vec3& scale,
                    nlohmann::ordered_json params);
  void RemoveObject(size_t index);
  void ClearObjects();
  void ClearPools();

  /// The level file form. Fails, naming the object, when an identifier names no kind or the
  /// lists do not run in parallel.
  std::optional<LevelTemplateData> ToLevel(std::vector<std::string>& errors) const;
  /// The record's JSON: keys are the field names, vectors [x, y, z], colours [r, g, b, a].
  nlohmann::ordered_json ToJson() const;
  static std::optional<LevelData> FromJson(const nlohmann::ordered_json& json,
                                           std::vector<std::string>& errors);

  /// A level file entry's parameters, keys in its written order, and back.
  static nlohmann::ordered_json OrderedParams(const TrackObjectEntry& item);
  static void SplitParams(const nlohmann::ordered_json& params, TrackObjectEntry& item);

  friend bool operator==(const LevelData&, const LevelData&) = default;
};
