#pragma once
// The level's camera rig as the session sees it: the level-end views, the running camera,
// the point it follows and the turning view.
#include "ui/widgets/CameraRaiser.h"
#include "ui/widgets/CameraRevolver.h"
#include "ui/widgets/CameraTrackPoint.h"
#include "ui/widgets/ConfettiHandler.h"  // the level end's confetti, with the cameras
#include "ui/widgets/MovementCamera.h"
