#pragma once
// Turns a chain candle while the runner pushes it: a lying candle rolls like a wheel at the
// runner's speed, shakes while dipped in a pool, and a turning zone stands it upright with a
// quarter turn. Runs in the physics step.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class FeedbackManager;
class GameSettings;
class PlayerMovementController;

namespace engine {
class MeshRenderer;
class RigidBody;
}  // namespace engine

class Rolling : public engine::Component {
  ENGINE_COMPONENT(Rolling)

 public:
  /// Upright candles keep their bands level; the shader adds wax noise of this density.
  static constexpr float kVerticalNoiseDensity = 13.15f;

  bool lockRoll = false;
  engine::Vec3 m_EulerAngleVelocity{0};         // degrees per second
  engine::Vec3 m_ShakingEulerAngleVelocity{0};  // degrees per second
  const GameSettings* gameSettings = nullptr;   // lives for the process
  float speedMultiplier = 1;
  float smoothTime = 0.5f;  // seconds of the quarter turn to upright
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::string verticalShader = "CandleUpright";

  void Awake() override;
  void FixedUpdate() override;

  void StartRolling() { _rolling = true; }
  void StopRolling() { _rolling = false; }
  /// Stands the candle upright: upright wax look now, the quarter turn over the next steps.
  void SetVertical();
  bool GetVertical() const { return _vertical; }
  /// Shaking starts at once; the argument has no effect.
  void StartShakingAfterSeconds(float drowningTweenDuration);
  void FinishVertical() { _finishedVertical = true; }
  /// Ends the pool shake: the body is reset to its resting rotation and the next step turns
  /// nothing.
  void StopShaking();

  bool IsRolling() const { return _rolling; }
  bool IsShaking() const { return _shaking; }
  bool FinishedVertical() const { return _finishedVertical; }
  float TotalRotated() const { return _totalRotated; }

  /// Upright resting rotation: a quarter turn about Z from lying.
  static engine::Quat VerticalRotation();

 private:
  engine::Ref<FeedbackManager> _feedbackManager;
  bool _vertical = false;
  engine::Ref<engine::RigidBody> _mRigidbody;
  bool _rolling = false;
  bool _finishedVertical = false;
  bool _shaking = false;
  bool _stoppingShaking = false;
  engine::Ref<PlayerMovementController> _playerMovementController;
  float _totalRotated = 0;
};
