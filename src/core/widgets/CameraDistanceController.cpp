/*
 * Start caches the camera's framing and applies a checked screen height. Each reported reach then
 * sets a target distance and raises the lerping flag, and Update moves the framing towards it
 * until it snaps and lowers the flag. Without a framing the flag stays up and nothing moves.
 */
#include "core/widgets/CameraDistanceController.h"

#include <cmath>
#include <string>

#include "core/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Time.h"

void CameraDistanceController::Start() {
  float screenY = gameSettings ? gameSettings->cameraScreenY : kDefaultScreenY;
  // NaN passes both range comparisons, so isfinite has to catch it; 0 and 1 themselves are
  // accepted.
  if (!std::isfinite(screenY) || screenY < 0 || screenY > 1) {
    engine::Log::Warning("camera screen y " + std::to_string(screenY) +
                         " is outside 0..1; the running camera keeps " +
                         std::to_string(kDefaultScreenY));
    screenY = kDefaultScreenY;
  }
  _screenY = screenY;
  _screenYChanged = true;
  if (MovementCamera* camera = movementCamera.Get()) {
    _movementFramingTransposer = engine::Ref<engine::FramingTransposer>(
        camera->gameObject().GetComponent<engine::FramingTransposer>());
  }
  if (engine::FramingTransposer* framing = _movementFramingTransposer.Get()) {
    framing->screenY = _screenY;
  }
}

void CameraDistanceController::AdjustCameraDistanceByFurthestCandleDistance(
    float furthestCandleDistance) {
  _furthestCandleDistance = furthestCandleDistance;
  _cameraDistanceTarget = scaleVsDistanceCurve.Evaluate(furthestCandleDistance);
  // The velocity is left alone, so a new target during an approach bends the motion instead of
  // restarting it from rest.
  _cameraDistanceLerping = true;
}

void CameraDistanceController::Update() {
  if (!_cameraDistanceLerping) return;
  engine::FramingTransposer* framing = _movementFramingTransposer.Get();
  if (!framing) return;
  // The spring only creeps up on its target, so the last stretch is taken in one step: with target
  // 12, a distance of 11.995 becomes 12.
  if (std::abs(framing->cameraDistance - _cameraDistanceTarget) > kSnapDistance) {
    const float smoothTime = gameSettings ? gameSettings->cameraDistanceAdjustDuration : 0;
    framing->cameraDistance =
        engine::SmoothDamp(framing->cameraDistance, _cameraDistanceTarget,
                           _cameraDistanceAdjustVelocity, smoothTime, engine::Time::DeltaTime());
  } else {
    framing->cameraDistance = _cameraDistanceTarget;
    _cameraDistanceLerping = false;
    // Leftover velocity would give the next approach a kick at its start.
    _cameraDistanceAdjustVelocity = 0;
  }
}
