#pragma once
// What the level editor keeps while its scene is away (a test play): the file, the record
// being edited with its undo and redo steps, the selection and the view.
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/LevelData.h"

struct GameContent;

struct EditorSession {
  enum class Mode { Move, Rotate };
  enum class Tone { Fine, Warning, Error };

  std::filesystem::path file;
  LevelData record;
  std::vector<LevelData> undo;
  std::vector<LevelData> redo;
  int selected = -1;  // object index in the record, -1 for none
  Mode mode = Mode::Move;
  int axis = 1;  // the rotator's: 0 forward, 1 up, 2 right
  bool topDown = true;
  float cursorZ = 20;  // the track point the view is on
  float zoom = 24;     // top view: half its height in world units
  std::string status;
  Tone tone = Tone::Fine;
  /// The game's content, for test plays; outlives the session.
  GameContent* content = nullptr;
  int testPlays = 0;
};
