#pragma once
// Reading and writing level files for the editor, and the two conversions between a level
// file and its LevelData record (the editor's import and export form). Every written level
// passes the same check as --validate-levels first, and is written atomically.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "persistence/LevelData.h"
#include "persistence/LevelTemplateData.h"

namespace LevelFiles {

/// The level in `path`; nothing (with every problem in `errors`) when it cannot be read,
/// does not parse or fails the level check.
std::optional<LevelTemplateData> Open(const std::filesystem::path& path,
                                      std::vector<std::string>& errors);
/// A level to start from when the file does not exist yet: an empty track with its finish.
LevelTemplateData NewLevel(const std::filesystem::path& path);
/// Problems the level check finds in `level` as it would be written (empty: none).
std::vector<std::string> Check(const LevelTemplateData& level, const std::string& source);
/// Writes `level` to `path` when it passes the check; otherwise writes nothing.
bool Save(const LevelTemplateData& level, const std::filesystem::path& path,
          std::vector<std::string>& errors);

/// The record of a level: its objects by identifier, read back from the objects the level
/// builds into (needs a world), and the level file's own fields.
LevelData ToLevelData(const LevelTemplateData& level);
/// The level file text of a LevelData record in JSON; nothing when it is not a record, names
/// no kinds, or the level it makes fails the check.
std::optional<std::string> LevelTextFromLevelData(const std::string& json,
                                                  const std::string& source,
                                                  std::vector<std::string>& errors);

}  // namespace LevelFiles
