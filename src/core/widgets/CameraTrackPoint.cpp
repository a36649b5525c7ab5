/*
 * Moves a point after its target once per update, from the offset measured in Start. Sideways
 * motion is damped through a velocity kept between frames, while z is rebuilt from the target each
 * time. GetCloser only tweens the extra z offset, which Update then adds.
 */
#include "core/widgets/CameraTrackPoint.h"

#include "platform/Time.h"
#include "platform/tween/Tweens.h"

CameraTrackPoint::CameraTrackPoint(const CameraTrackPoint& other)
    : Component(other),
      cameraSmoothTime(other.cameraSmoothTime),
      cameraXSensitivity(other.cameraXSensitivity),
      cameraOffsetReachDuration(other.cameraOffsetReachDuration),
      frontOffset(other.frontOffset),
      _followTarget(other._followTarget) {}  // a copy eases on its own, not the original's tween

void CameraTrackPoint::Start() {
  if (const engine::Transform* target = _followTarget.Get()) {
    _firstDistance = transform().Position() - target->Position();
  }
}

void CameraTrackPoint::Update() {
  const engine::Transform* target = _followTarget.Get();
  if (!target) return;
  const engine::Vec3 runner = target->Position();
  const engine::Vec3 here = transform().Position();
  // Rebuilt from the target, not from the point's own z, which already contains _zOffset and would
  // gain it again every frame.
  const float z = runner.z + _firstDistance.z;
  const engine::Vec3 smoothed =
      engine::SmoothDamp(here, engine::Vec3(runner.x * cameraXSensitivity, here.y, z),
                         _cameraVelocity, cameraSmoothTime, engine::Time::DeltaTime());
  // Sideways and up the point lags; along the track it keeps its distance exactly.
  transform().SetPosition({smoothed.x, smoothed.y, z + _zOffset});
}

void CameraTrackPoint::GetCloser() {
  // A second call drops the running ease and starts again from the current offset, so two tweens
  // never write _zOffset together.
  _offsetTween.Kill();
  _offsetTween =
      engine::DOFloat(_zOffset, frontOffset, cameraOffsetReachDuration, [this](float offset) {
        _zOffset = offset;
      }).SetLink(*this);
}
