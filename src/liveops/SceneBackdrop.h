#pragma once
// What surrounds the track in a game scene: the backdrop (a meadow under the track and
// hills at its sides), the decoration along the track (trees; reduced mode removes it) and
// the background picture far behind (distant hills on the horizon). Drawn by code.
#include "platform/GameObject.h"
#include "platform/Math.h"

class BackgroundCanvas;

/// The backdrop's colours; each is one shared material that a theme restyles.
namespace BackdropColors {
inline const engine::Color kMeadow{0.55f, 0.74f, 0.45f, 1};
inline const engine::Color kHill{0.45f, 0.64f, 0.42f, 1};
inline const engine::Color kFarHill{0.58f, 0.68f, 0.78f, 1};
inline const engine::Color kTrunk{0.5f, 0.36f, 0.26f, 1};
inline const engine::Color kLeaves{0.32f, 0.6f, 0.34f, 1};
}  // namespace BackdropColors

struct SceneBackdrop {
  engine::GameObject* background = nullptr;  // the admin panel's background switch
  engine::GameObject* meadow = nullptr;      // the ground the summer water replaces
  engine::GameObject* decor = nullptr;       // the trees
  float start = 0;                           // the stretch of track it covers, in world z
  float length = 0;
  BackgroundCanvas* backgroundCanvas = nullptr;  // hidden under the green screen
};

/// Builds the backdrop in the current scene along `length` world units of track.
SceneBackdrop BuildSceneBackdrop(float length);
