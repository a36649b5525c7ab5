#pragma once
// What surrounds the track in a game scene: the backdrop (a meadow under the track and
// hills at its sides), the decoration along the track (trees; reduced mode removes it) and
// the background picture far behind (distant hills on the horizon). Drawn by code.
#include "platform/GameObject.h"

class BackgroundCanvas;

struct SceneBackdrop {
  engine::GameObject* background = nullptr;  // the admin panel's background switch
  engine::GameObject* decor = nullptr;
  BackgroundCanvas* backgroundCanvas = nullptr;  // hidden under the green screen
};

/// Builds the backdrop in the current scene along `length` world units of track.
SceneBackdrop BuildSceneBackdrop(float length);
