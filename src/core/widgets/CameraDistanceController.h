#pragma once
// Pulls the running camera back as the chain grows: the chain's reach (reported by the front
// stack) maps through a curve to a camera distance, which the game camera's framing
// approaches with a critically damped spring. At start it also places the followed point at
// the tuned screen height.
#include "core/widgets/Curve.h"
#include "core/widgets/MovementCamera.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/camera/FramingTransposer.h"

class GameSettings;

class CameraDistanceController : public engine::Component {
  ENGINE_COMPONENT(CameraDistanceController)

 public:
  /// The framing's screen y when the tuning's value is unusable.
  static constexpr float kDefaultScreenY = 0.71f;
  /// A distance this close to the target is taken at once.
  static constexpr float kSnapDistance = 0.01f;

  engine::Ref<MovementCamera> movementCamera;
  const GameSettings* gameSettings = nullptr;
  Curve scaleVsDistanceCurve;  // camera distance against the chain's reach

  void AdjustCameraDistanceByFurthestCandleDistance(float furthestCandleDistance);
  /// The chain's reach as the front stack last reported it.
  float FurthestCandleDistance() const { return _furthestCandleDistance; }
  float CameraDistanceTarget() const { return _cameraDistanceTarget; }
  bool Approaching() const { return _cameraDistanceLerping; }
  float ScreenY() const { return _screenY; }
  bool ScreenYChanged() const { return _screenYChanged; }

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::FramingTransposer> _movementFramingTransposer;
  float _furthestCandleDistance = 0;
  float _cameraDistanceTarget = 0;
  bool _cameraDistanceLerping = false;
  float _cameraDistanceAdjustVelocity = 0;
  float _screenY = kDefaultScreenY;
  bool _screenYChanged = false;
};
