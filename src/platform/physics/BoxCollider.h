#pragma once
// A box; overlaps use its world bounding box (track pieces stand axis-aligned).
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  BoxCollider() = default;

  Vec3 size{1};  // local size, scaled by the transform

  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
