#pragma once
// The runner: straight ahead along +Z at the session's speed, sideways under the drag,
// kept on the track.
#include "flow/Singleton.h"
#include "platform/Object.h"

class GameSettings;
class SwerveInputManager;

class PlayerMovementController : public Singleton<PlayerMovementController> {
  ENGINE_COMPONENT(PlayerMovementController)

 public:
  engine::Ref<SwerveInputManager> inputManager;
  const GameSettings* gameSettings = nullptr;  // lives for the process

  void StartMovement() { _isMoving = true; }
  void SetSpeed(float speed) { _playerSpeed = speed; }
  float GetSpeed() const { return _playerSpeed; }
  void StopSplineFollow() { _playerSpeed = 0; }
  void DisableSwipe() { _swipeEnabled = false; }
  bool IsMoving() const { return _isMoving; }

  void Update() override;

 private:
  bool _isMoving = false;
  bool _swipeEnabled = true;
  float _playerSpeed = 0;
  float _targetX = 0;
  float _horizontalVelocity = 0;
};
