#pragma once
// Keeps a candle's liquid effect level: it follows the candle across the track but keeps
// its height and orientation while the candle rolls or dips.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class ParticleEffect;
class RigidBody;
}  // namespace engine

class ParticlePositionController : public engine::Component {
  ENGINE_COMPONENT(ParticlePositionController)

 public:
  engine::Ref<engine::ParticleEffect> liquidParticleSystem;
  float yPosition = 0;
  float xOffset = 0;
  float zOffset = 0;
  engine::Ref<engine::RigidBody> candleRb;
  engine::Quat startRotation{1, 0, 0, 0};

  void Start() override;
  void Update() override;
};
