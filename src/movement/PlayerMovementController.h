#pragma once
// The runner: straight ahead along +Z at the session's speed, sideways toward the target
// that the swerve shifts, with a critically damped lag. After moving it has the front stack
// place the chain, so the chain always follows the runner's new position.
#include "core/Singleton.h"
#include "platform/Math.h"
#include "platform/Object.h"

class FrontStackMovementManager;
class GameSettings;
class SwerveInputManager;

namespace engine {
class RigidBody;
}

class PlayerMovementController : public Singleton<PlayerMovementController> {
  ENGINE_COMPONENT(PlayerMovementController)

 public:
  engine::Ref<SwerveInputManager> inputManager;
  const GameSettings* gameSettings = nullptr;  // lives for the process
  engine::Ref<FrontStackMovementManager> frontStackMovementManager;
  engine::Ref<engine::RigidBody> _rigidbody;

  /// Begins the run; the forward speed stays 0 until SetSpeed.
  void StartMovement();
  float GetSpeed() const { return _playerSpeed; }
  /// Stores `newSpeed` clamped into [minZSpeed, maxZSpeed].
  void SetSpeed(float newSpeed);
  /// Forward speed exactly 0, whatever minZSpeed says (level end, lost level).
  void StopSplineFollow() { _playerSpeed = 0; }
  /// Switches the swerve off for good (level end).
  void DisableSwipe();
  void PausePlayer() { _paused = true; }
  void ResumePlayer() { _paused = false; }
  /// From now on steers to the middle of the track and ignores the drag.
  void MoveMiddle() { _fixedToMiddle = true; }
  /// From now on the frame step does nothing at all, not even placing the chain.
  void StartTransition() { _onTransition = true; }
  /// The frame step runs again (after a video that halted the runner did not finish).
  void EndTransition() { _onTransition = false; }

  bool IsMoving() const { return _isMoving; }
  bool IsPaused() const { return _paused; }
  float TargetXOffset() const { return _targetXOffset; }
  bool IsMoveLerping() const { return _isMoveLerping; }
  float MoveLerpDuration() const { return _moveLerpDuration; }
  float HorizontalVelocity() const { return _horizontalVelocity; }

  void Awake() override;
  void Update() override;

 private:
  void StartSidewaysMove(float target);

  float _targetXOffset = 0;
  bool _isMoving = false;
  float _moveLerpDuration = 0;
  float _moveLerpTimer = 0;
  bool _isMoveLerping = false;
  float _playerSpeed = 0;
  float _horizontalVelocity = 0;
  engine::Vec2 _inputSinceLastMovement{0};
  bool _paused = false;
  bool _fixedToMiddle = false;
  bool _onTransition = false;
};
