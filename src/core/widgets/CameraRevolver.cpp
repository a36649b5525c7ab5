/*
 * Spins this object about the y axis while the raising view is selected. Starting kills an earlier
 * spin, takes over the main camera's rotation, switches the view and begins an endless tween;
 * stopping kills the tween and selects the game view.
 */
#include "core/widgets/CameraRevolver.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

// The tween handle is left out, since a copy sharing it could kill the original's spin.
CameraRevolver::CameraRevolver(const CameraRevolver& other)
    : Component(other),
      revolvingPeriod(other.revolvingPeriod),
      virtualCameraHandler(other.virtualCameraHandler) {}  // a copy turns on its own

void CameraRevolver::Awake() {
  if (engine::Camera* main = engine::Camera::Main())
    _mainCamera = engine::Ref<engine::Camera>(*main);
}

void CameraRevolver::StartRevolvingAroundPlayer() {
  _rotationTween.Kill();
  if (const engine::Camera* main = _mainCamera.Get()) {
    transform().SetRotation(main->transform().Rotation());
  }
  if (VirtualCameraHandler* handler = virtualCameraHandler.Get()) {
    handler->ChangeCameraTo(VirtualCameraHandler::kRaising);
  }
  const engine::Vec3 angles = transform().EulerAngles();
  // FastBeyond360 keeps the full turn: from y = 30 the tween runs to 390, where the shortest way
  // would be no movement. Both are the same direction, so the restart shows no jump, and linear
  // easing keeps the speed even across it.
  _rotationTween = engine::DORotate(transform(), angles + engine::Vec3(0, 360, 0), revolvingPeriod,
                                    engine::RotateMode::FastBeyond360)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Restart);
}

void CameraRevolver::StopRevolving() {
  _rotationTween.Kill();
  if (VirtualCameraHandler* handler = virtualCameraHandler.Get()) {
    handler->ChangeCameraTo(VirtualCameraHandler::kGame);
  }
}
