#pragma once
// The level's camera rig: the real camera with its brain, the four virtual cameras (game,
// raising, high score, business) under one handler, the point the game camera follows and
// the controller that pulls it back as the chain grows; the game camera shakes on a knife
// cut.
#include "platform/GameObject.h"

class CameraDistanceController;
class CameraRaiser;
class CameraRevolver;
class CameraTrackPoint;
class GameSettings;
class MovementCamera;

struct GameCameras {  // valid while the scene is being built
  MovementCamera* movementCamera = nullptr;
  CameraRaiser* raiser = nullptr;
  CameraTrackPoint* trackPoint = nullptr;
  CameraDistanceController* distance = nullptr;
  CameraRevolver* revolver = nullptr;
};

/// Builds the rig in the current scene. The running camera follows a point over the track
/// ahead of `runner`; the level-end cameras film `street`, `tower` and the best-score marker.
GameCameras BuildGameCameras(engine::GameObject& runner, engine::GameObject& street,
                             engine::GameObject& tower, engine::GameObject& highScoreMarker,
                             const GameSettings* settings);
