/*
 * Turns finger drags into a sideways target and carries the runner toward it while its z grows
 * with the speed. Update gathers drag in _inputSinceLastMovement, spends the sum on one new
 * target, and StartSidewaysMove turns that target into a timed move which the following frames
 * smooth out. StartMovement must have been called before drag is gathered or z advances, and both
 * moves need the body that Awake looks up. The chain is refreshed last, after the positions are
 * written.
 */
#include "movement/PlayerMovementController.h"

#include <cmath>

#include "core/GameSettings.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/SwerveInputManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/RigidBody.h"

namespace {
// Drags this small are no drag at all.
bool IsZero(const engine::Vec2& v) { return v.x * v.x + v.y * v.y < 1e-10f; }
// A full-screen drag moves the target by this many units at sensitivity 1.
constexpr float kFullWidthDragUnits = 25;
}  // namespace

void PlayerMovementController::Awake() {
  Singleton<PlayerMovementController>::Awake();
  if (!_rigidbody) _rigidbody = gameObject().GetComponent<engine::RigidBody>();
}

void PlayerMovementController::StartMovement() {
  _isMoving = true;
  if (inputManager) inputManager->RegisterFirstInput();
}

void PlayerMovementController::SetSpeed(float newSpeed) {
  assert(gameSettings && "PlayerMovementController needs its gameSettings set in the scene");
  _playerSpeed = engine::Clamp(newSpeed, gameSettings->minZSpeed, gameSettings->maxZSpeed);
}

void PlayerMovementController::DisableSwipe() {
  if (inputManager) inputManager->SetInputState(false);
}

void PlayerMovementController::StartSidewaysMove(float target) {
  _targetXOffset = target;
  // _horizontalVelocity is left alone, so a new target during a move bends the motion instead of
  // stopping it.
  _moveLerpTimer = 0;
  const float current = _rigidbody ? _rigidbody->Position().x : 0.0f;
  // A zero speed would make the move last forever; the tuning check forbids it, and a
  // tiny floor keeps a bad remote value from freezing the runner.
  const float speed = std::max(0.0001f, gameSettings->playerHorizontalSpeed);
  // Going from x 0 to x 2 at speed 10 gives 0.2 s, which serves both as smoothing time and as the
  // moment the move ends.
  _moveLerpDuration = std::abs(target - current) / speed;
  _isMoveLerping = true;
}

void PlayerMovementController::Update() {
  if (_onTransition || !gameSettings) return;
  if (_isMoving && inputManager) {
    // Gathered ahead of the pause check, so drag made during a pause is applied once the runner
    // resumes.
    const engine::Vec2 drag = inputManager->GetDisplacement();
    if (!IsZero(drag)) _inputSinceLastMovement += drag;
  }
  if (_paused) return;

  const float dt = engine::Time::DeltaTime();
  engine::RigidBody* body = _rigidbody.Get();
  if (_isMoving && body) {
    engine::Vec3 p = body->Position();
    p.z += dt * _playerSpeed;
    body->transform().SetPosition(p);

    if (_fixedToMiddle) {
      // Runs again each moving frame: the timer restarts and the duration shrinks with the
      // distance left.
      StartSidewaysMove(engine::Clamp(0.0f, gameSettings->minPlayerX, gameSettings->maxPlayerX));
    } else if (!IsZero(_inputSinceLastMovement)) {
      const float width = std::max(1.0f, engine::Input::ScreenSize().x);
      // Added to the old target, not to the lagging position, so quick drags add up in full. At
      // sensitivity 1, 100 px on a 1000 px screen gives 100 / 1000 * 25 = 2.5 units.
      const float target = engine::Clamp(_targetXOffset + _inputSinceLastMovement.x / width *
                                                              gameSettings->controllerSensitivity *
                                                              kFullWidthDragUnits,
                                         gameSettings->minPlayerX, gameSettings->maxPlayerX);
      // Cleared so that the same drag is not counted again next frame.
      _inputSinceLastMovement = engine::Vec2(0);
      StartSidewaysMove(target);
    }
  }

  if (_isMoveLerping && body) {
    _moveLerpTimer += dt;
    engine::Vec3 p = body->Position();
    p.x = engine::SmoothDamp(p.x, _targetXOffset, _horizontalVelocity, _moveLerpDuration, dt);
    body->transform().SetPosition(p);
    if (_moveLerpDuration <= _moveLerpTimer) {
      // It stays wherever the smoothing brought it; no snap to the target.
      _isMoveLerping = false;
      _horizontalVelocity = 0;
    }
  }

  if (frontStackMovementManager) frontStackMovementManager->Refresh();
}
