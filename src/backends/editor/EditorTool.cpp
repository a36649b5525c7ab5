/*
 * Starts the level editor on a file and converts between level files and LevelData records for the
 * command line. Open reads or creates the level first and hands the session its file and content
 * only once that has worked. The two converters print their result to `out` and problems to `err`,
 * and return 0 or 1 as the exit code.
 */
#include "backends/editor/EditorTool.h"

#include <ostream>

#include "backends/editor/EditorScene.h"
#include "backends/editor/LevelFiles.h"
#include "flow/GameBoot.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/files/AtomicFile.h"

namespace EditorTool {

bool Open(GameBoot& game, const std::filesystem::path& file, EditorSession& session,
          std::string* error) {
  LevelTemplateData level;
  if (std::filesystem::exists(file)) {
    std::vector<std::string> errors;
    std::optional<LevelTemplateData> opened = LevelFiles::Open(file, errors);
    if (!opened) {
      *error = "cannot open " + file.string() + ":";
      // All problems go into one message, an indented line each, and the session has not been
      // changed yet.
      for (const std::string& e : errors) *error += "\n  " + e;
      return false;
    }
    level = *opened;
  } else {
    engine::Log::Info("editor: " + file.string() + " does not exist yet: a new level");
    level = LevelFiles::NewLevel(file);
    // LevelEditor::Start keeps a status that is not empty and skips its own opening check, so this
    // text can stay on screen.
    session.status = "A new level: save writes " + file.filename().string();
  }
  game.Prepare();
  session.file = file;
  session.content = &game.Content();
  EditorScene::Begin(session, level);
  EditorScene::Open(session);
  return true;
}

int ExportLevelData(const std::filesystem::path& levelFile, std::ostream& out, std::ostream& err) {
  std::vector<std::string> errors;
  std::optional<LevelTemplateData> level = LevelFiles::Open(levelFile, errors);
  if (!level) {
    for (const std::string& e : errors) err << e << "\n";
    return 1;
  }
  engine::World world;
  out << LevelFiles::ToLevelData(*level).ToJson().dump(2) << "\n";
  return 0;
}

int ImportLevelData(const std::filesystem::path& dataFile, std::ostream& out, std::ostream& err) {
  std::optional<std::string> text = engine::ReadFile(dataFile);
  if (!text) {
    err << dataFile.string() << ": cannot be read\n";
    return 1;
  }
  std::vector<std::string> errors;
  std::optional<std::string> level =
      LevelFiles::LevelTextFromLevelData(*text, dataFile.filename().string(), errors);
  if (!level) {
    for (const std::string& e : errors) err << e << "\n";
    return 1;
  }
  out << *level;
  return 0;
}

}  // namespace EditorTool
