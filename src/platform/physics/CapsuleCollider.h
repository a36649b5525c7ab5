#pragma once
// A capsule: `height` end to end, caps included, along a local axis.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)

 public:
  CapsuleCollider() = default;

  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // local axis: 0 X, 1 Y, 2 Z

  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
