#pragma once
// The patch of track under a crusher: a dust cloud puffs each time the head comes down.
#include "platform/Component.h"
#include "platform/Object.h"

class CrusherAnimation;

namespace engine {
class ParticleEffect;
}

class PoofCloudCollider : public engine::Component {
  ENGINE_COMPONENT(PoofCloudCollider)

 public:
  engine::Ref<CrusherAnimation> _crusherAnimation;
  engine::Ref<engine::ParticleEffect> poofCloud;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
