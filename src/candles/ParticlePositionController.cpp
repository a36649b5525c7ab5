/*
 * Start records the effect's height, rotation and horizontal distance from the candle, and Update
 * rebuilds the effect's pose from these each frame.
 */
#include "candles/ParticlePositionController.h"

#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"

void ParticlePositionController::Start() {
  candleRb = gameObject().GetComponent<engine::RigidBody>();
  engine::ParticleEffect* effect = liquidParticleSystem.Get();
  if (!effect) return;
  const engine::Transform& e = effect->transform();
  const engine::Vec3 candle = transform().Position();
  startRotation = e.Rotation();
  yPosition = e.Position().y;
  // Stored as candle minus effect, hence the subtraction in Update: candle at 5 and effect at 4
  // give 1, so a candle at 7 puts the effect at 6.
  xOffset = candle.x - e.Position().x;
  zOffset = candle.z - e.Position().z;
}

void ParticlePositionController::Update() {
  engine::ParticleEffect* effect = liquidParticleSystem.Get();
  if (!effect) return;
  const engine::Vec3 candle = transform().Position();
  effect->transform().SetRotation(startRotation);
  effect->transform().SetPosition(engine::Vec3(candle.x - xOffset, yPosition, candle.z - zOffset));
}
