#pragma once
// The level's camera rig as the session sees it: the level-end views, the running camera,
// the point it follows and the turning view.
#include "core/widgets/CameraRaiser.h"
#include "core/widgets/CameraRevolver.h"
#include "core/widgets/CameraTrackPoint.h"
#include "core/widgets/ConfettiHandler.h"  // the level end's confetti, with the cameras
#include "core/widgets/MovementCamera.h"
