#pragma once
// The five themes as authored, on a game scene: the skies, fog and light, the colours of the
// track, of the backdrop and of the land beside the track (meadow, kerbs, trees, giant
// candles, factories, clouds), and each season's own objects along the track, by the stores and
// in the far picture (pumpkins and a dusk sky, snow and lights, hearts and pink, sun and
// palms).
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {
class GameObject;
}

namespace StudioVarnel {
class ThemeManager;
}

struct ThemeScene {
  engine::GameObject* decor = nullptr;       // the trees (reduced mode hides them)
  engine::GameObject* street = nullptr;      // the store street's root
  engine::GameObject* farPicture = nullptr;  // the background canvas
  engine::Color levelFog{0.8f, 0.85f, 0.95f, 1};
  float start = -40;
  float length = 900;
  /// The backgrounds the levels name: the scenery styles a theme restyles.
  std::vector<std::string> sceneryStyles{"day"};
};

/// Builds the theme manager with its themes and the objects that follow them.
StudioVarnel::ThemeManager& BuildThemes(const ThemeScene& scene);

/// Whether a scene starts with the theme manager: a stored theme other than the normal one
/// or a theme asked for at start. A normal scene adds nothing, so it plays exactly as the
/// game without themes.
bool SceneNeedsThemes(bool switchAsked);
