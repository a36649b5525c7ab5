#pragma once
// The level editor as a scene of its own, and the way to a test play and back: a test play
// makes the edited level the game's only level, loads the game from its preload scene on a
// fresh record in the editor's data folder, and a button over the game comes back.
#include "backends/editor/EditorSession.h"
#include "persistence/LevelTemplateData.h"

class EditorScene {
 public:
  static constexpr int kEditorScene = 5;

  /// Registers the editor scene for `session` (which must outlive the world).
  static void Register(EditorSession& session);
  /// Opens the editor now (the first scene of an editor process).
  static void Open(EditorSession& session);
  static void StartTestPlay(EditorSession& session, const LevelTemplateData& level);
  static void BackToEditor(EditorSession& session);

  /// The session's record made from a level file.
  static void Begin(EditorSession& session, const LevelTemplateData& level);
};
