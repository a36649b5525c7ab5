/*
 * Turns the candle's rigid body in fixed steps: rolling at the runner's speed, wobbling while
 * shaking, or tipping up to stand. SetVertical, StartShakingAfterSeconds and StopShaking only set
 * flags for the motion, apart from the snap in StopShaking; FixedUpdate reads them and picks one
 * motion per step. Standing takes precedence over the others, and nothing turns while the level
 * editor is active.
 */
#include "candles/Rolling.h"

#include <glm/gtc/constants.hpp>

#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "movement/PlayerMovementController.h"
#include "persistence/LevelEditorManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using engine::Quat;
using engine::Vec3;

engine::Quat Rolling::VerticalRotation() { return engine::EulerToQuat(Vec3(0, 0, -90)); }

void Rolling::Awake() {
  _mRigidbody = gameObject().GetComponent<engine::RigidBody>();
  _playerMovementController = PlayerMovementController::Instance();
}

void Rolling::FixedUpdate() {
  if (LevelEditorManager::IsActive()) return;
  // Tried again each step until found, since the controller may not exist yet at Awake; until then
  // the speed counts as 0.
  if (!_playerMovementController) _playerMovementController = PlayerMovementController::Instance();
  if (!gameSettings && _playerMovementController) {
    gameSettings = _playerMovementController->gameSettings;
  }
  const float speed = _playerMovementController ? _playerMovementController->GetSpeed() : 0.0f;
  // Local x scale serves as the diameter. The rate is in degrees per second: diameter 1 at speed
  // 3.14 gives about 360, one turn a second. A zero scale gives rate 0 instead of a division by
  // zero.
  const float diameter = transform().LocalScale().x;
  // A wheel of that diameter rolling at the runner's speed.
  const float rate = diameter != 0 ? speed * 360.0f / (diameter * glm::pi<float>()) : 0.0f;
  m_EulerAngleVelocity = Vec3(rate, 0, 0);
  m_ShakingEulerAngleVelocity = Vec3(rate, gameSettings ? gameSettings->shakingYVelocity : 0.0f,
                                     gameSettings ? gameSettings->shakingZVelocity : 0.0f);
  if (!_rolling) return;
  engine::RigidBody* body = _mRigidbody.Get();
  if (!body) return;
  const float dt = engine::Time::FixedDeltaTime();

  if (_vertical) {
    if (_finishedVertical) return;
    // Equal steps over smoothTime, the last one shortened to land on exactly 90 degrees.
    const float fullStep = 90.0f / (smoothTime / dt);
    // With a fullStep of 40 the turns are 40, 40 and then 10. With 45 the sum reaches 90 without
    // exceeding it, so one more step of 0 degrees sets the finished flag.
    float step = fullStep;
    if (_totalRotated + step > 90.0f) {
      step = 90.0f - _totalRotated;
      _finishedVertical = true;
    }
    // Multiplying on the left turns about the world's axis, whichever way the candle has rolled;
    // the rolling below multiplies on the right, about the candle's own axes.
    const Quat turn = glm::angleAxis(glm::radians(-step), engine::Vectors::Forward);
    body->MoveRotation(turn * body->Rotation());
    _totalRotated += fullStep;
    return;
  }

  Vec3 rateNow;
  if (_shaking) {
    rateNow = m_ShakingEulerAngleVelocity;
  } else if (_stoppingShaking) {
    _stoppingShaking = false;  // one step without rotation after the pool
    return;
  } else {
    rateNow = m_EulerAngleVelocity;
  }
  // Checked after the flags above, so the pause after shaking is used up even while rolling is
  // locked.
  if (lockRoll) return;
  const Quat turn = engine::EulerToQuat(rateNow * dt * speedMultiplier);
  body->MoveRotation(body->Rotation() * turn);
}

void Rolling::SetVertical() {
  if (LevelEditorManager::IsActive()) return;
  if (engine::MeshRenderer* renderer = meshRenderer.Get()) {
    if (renderer->MaterialCount() > 0 && renderer->SharedMaterial(0)) {
      std::shared_ptr<engine::Material> wax = renderer->MaterialInstance(0);
      // Fetched before the shader is replaced and set again afterwards, so the candle keeps its
      // glitter.
      std::shared_ptr<engine::Texture> glitter = wax->GetTexture("_GlitterTexture");
      wax->SetShader(verticalShader);
      wax->SetFloat("NoiseDensity", kVerticalNoiseDensity);
      wax->SetTexture("_GlitterTexture", glitter);
    }
  }
  // From the next physics step on, FixedUpdate takes the standing branch and no longer rolls or
  // shakes.
  _vertical = true;
  // Looked up on first use: most candles never stand up.
  if (!_feedbackManager)
    _feedbackManager = engine::World::Current().FindObjectOfType<FeedbackManager>();
  if (_feedbackManager) _feedbackManager->PlayHaptic(HapticTypes::LightImpact);
}

// Shaking begins with the next physics step that reaches that branch; the duration passed in does
// not delay it.
void Rolling::StartShakingAfterSeconds(float /*drowningTweenDuration*/) { _shaking = true; }

void Rolling::StopShaking() {
  _shaking = false;
  _stoppingShaking = true;
  if (engine::RigidBody* body = _mRigidbody.Get()) {
    // Shaking leaves the candle at an arbitrary tilt, so it is set straight to its standing or
    // lying pose.
    body->transform().SetRotation(_vertical ? VerticalRotation() : engine::IdentityRotation);
  }
}
