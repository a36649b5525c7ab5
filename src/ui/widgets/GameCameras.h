#pragma once
// The level's camera rig: the real camera with its brain, and the four virtual cameras
// (game, raising, high score, business) under one handler; the game camera shakes on a
// knife cut.
#include "platform/GameObject.h"

class CameraRaiser;
class MovementCamera;

struct GameCameras {
  MovementCamera* movementCamera = nullptr;  // valid while the scene is being built
  CameraRaiser* raiser = nullptr;
};

/// Builds the rig in the current scene. The running camera frames `runner`; the level-end
/// cameras film `street`, `tower` and the best-score marker on the wall.
GameCameras BuildGameCameras(engine::GameObject& runner, engine::GameObject& street,
                             engine::GameObject& tower, engine::GameObject& highScoreMarker);
