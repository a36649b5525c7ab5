#include "platform/physics/BoxCollider.h"

#include "platform/Transform.h"

namespace engine {

WorldShape BoxCollider::ComputeWorldShape() const {
  const Bounds local{center, glm::abs(size) * 0.5f};
  return WorldShape::Box(local.Transformed(transform().LocalToWorldMatrix()));
}

}  // namespace engine
