#pragma once
// The point the running camera follows. It trails the runner sideways with a critically
// damped lag, keeps its own height, and stays a fixed distance ahead of the runner in z; when
// the run starts it eases a further `frontOffset` ahead, so the chain in front of the runner
// comes into view.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

class CameraTrackPoint : public engine::Component {
  ENGINE_COMPONENT(CameraTrackPoint)

 public:
  CameraTrackPoint() = default;
  CameraTrackPoint(const CameraTrackPoint& other);

  float cameraSmoothTime = 0.1f;  // seconds of the sideways lag
  float cameraXSensitivity = 1;   // share of the runner's x the point follows
  float cameraOffsetReachDuration = 1;
  float frontOffset = 0;  // world units further ahead once the level runs
  /// The runner, set by the scene; its offset to this point is taken at start.
  engine::Ref<engine::Transform> _followTarget;

  /// Eases the point `frontOffset` ahead of where it stood at the start.
  void GetCloser();
  float ZOffset() const { return _zOffset; }
  const engine::Vec3& FirstDistance() const { return _firstDistance; }

  void Start() override;
  void Update() override;

 private:
  float _zOffset = 0;
  engine::Vec3 _cameraVelocity{0};
  engine::Vec3 _firstDistance{0};
  engine::Tween _offsetTween;
};
