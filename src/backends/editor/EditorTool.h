#pragma once
// The level tools as the command line starts them: the editor on a file, and the export
// and import of a level's LevelData record.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "backends/editor/EditorSession.h"

class GameBoot;

namespace EditorTool {

/// Opens the editor on `file` in the current world: the file's level, or a new level when
/// the file does not exist. False, with every problem in `error`, when the file exists but
/// cannot be read, does not parse or fails the level check: then nothing opens.
bool Open(GameBoot& game, const std::filesystem::path& file, EditorSession& session,
          std::string* error);
/// Prints the LevelData record of a level file (JSON); the process exit code.
int ExportLevelData(const std::filesystem::path& levelFile, std::ostream& out, std::ostream& err);
/// Prints the level file of a LevelData record; the process exit code.
int ImportLevelData(const std::filesystem::path& dataFile, std::ostream& out, std::ostream& err);

}  // namespace EditorTool
