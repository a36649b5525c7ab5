#pragma once
// Marks a scene as the level editor. While one lives, track objects leave out their looping
// animations and registrations (tweeners, rolling, the crusher's cloud), and wax pools take
// their colours from the palette.
#include "core/Singleton.h"

class LevelEditorManager : public Singleton<LevelEditorManager> {
  ENGINE_COMPONENT(LevelEditorManager)

 public:
  /// Whether a level editor is live in the current world.
  static bool IsActive() { return Instance() != nullptr; }
};
