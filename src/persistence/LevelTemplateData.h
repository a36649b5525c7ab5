#pragma once
// A level as data: the track and its objects by kind, read from a level file in
// assets/levels/. Kinds are built into scene objects by the TrackObjectRegistry.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

struct TrackObjectEntry {
  std::string kind;
  engine::Vec3 position{0};
  engine::Vec3 rotation{0};  // Euler degrees
  engine::Vec3 scale{1};
  nlohmann::json params = nlohmann::json::object();  // the kind's own parameters
  /// The order of the keys of `params` in the file, so a saved level reads as written.
  std::vector<std::string> paramOrder;
};

struct LevelTemplateData {
  std::string name;
  std::string background = "day";
  engine::Color fogColor{0.82f, 0.88f, 0.96f, 1};
  float trackLength = 200;
  float trackWidth = 10;
  std::vector<TrackObjectEntry> objects;

  /// Reads a level file. Every problem found is appended to `errors` as "file: what";
  /// nothing is returned when the file is unusable.
  static std::optional<LevelTemplateData> Load(const std::filesystem::path& path,
                                               std::vector<std::string>& errors);
  static std::optional<LevelTemplateData> Parse(const nlohmann::json& document,
                                                const std::string& source,
                                                std::vector<std::string>& errors);
  /// Parse of a level file's text; also keeps the order of each object's parameters.
  static std::optional<LevelTemplateData> ParseText(const std::string& text,
                                                    const std::string& source,
                                                    std::vector<std::string>& errors);

  /// The level file's text: one object a line, fields left out where they hold their
  /// defaults, so a file read and written again is the same text.
  std::string ToFileText() const;
};

/// The level files of a folder, sorted by name (level_01.json, level_02.json, ...).
std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder);
