#pragma once
// Scene-wide look: sky, fog and ambient light. Kept headless; the window backend reads it.
#include <memory>

#include "platform/Math.h"

namespace engine {

class Material;

struct RenderSettings {
  Color skyColor{0.55f, 0.75f, 0.95f, 1};
  bool fog = true;
  Color fogColor{0.8f, 0.85f, 0.95f, 1};
  float fogStart = 40;
  float fogEnd = 160;
  Color ambientColor{0.5f, 0.5f, 0.55f, 1};
  /// Sky drawn behind cameras that clear to the skybox; null draws plain skyColor.
  std::shared_ptr<Material> skybox;
  /// Share of the screen resolution the scene is drawn at (1: full); the backend scales up.
  float renderScale = 1;
  /// Smooths the scene's jagged edges in one pass over the finished picture (the UI on top
  /// stays sharp).
  bool antiAliasing = true;
};

}  // namespace engine
