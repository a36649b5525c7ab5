#pragma once
// A sphere; the radius grows with the largest axis of the lossy scale.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  ENGINE_COMPONENT(SphereCollider)

 public:
  SphereCollider() = default;

  float radius = 0.5f;

  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
