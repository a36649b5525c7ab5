#include "movement/PlayerMovementController.h"

#include "flow/GameSettings.h"
#include "movement/SwerveInputManager.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void PlayerMovementController::Update() {
  if (!_isMoving || !gameSettings) return;
  const float dt = engine::Time::DeltaTime();
  engine::Vec3 p = transform().Position();
  if (_swipeEnabled && inputManager) {
    // A drag across the whole screen width moves the runner across the whole track.
    float width = engine::Input::ScreenSize().x;
    float trackWidth = gameSettings->maxPlayerX - gameSettings->minPlayerX;
    _targetX += inputManager->GetDisplacementX() / width * trackWidth *
                gameSettings->controllerSensitivity;
    _targetX = engine::Clamp(_targetX, gameSettings->minPlayerX, gameSettings->maxPlayerX);
  }
  float smoothTime = 1.0f / std::max(0.1f, gameSettings->playerHorizontalSpeed);
  p.x = engine::SmoothDamp(p.x, _targetX, _horizontalVelocity, smoothTime, dt);
  p.z += _playerSpeed * dt;
  transform().SetPosition(p);
}
