#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cassert>

#include "platform/Transform.h"

namespace engine {

WorldShape CapsuleCollider::ComputeWorldShape() const {
  assert(direction >= 0 && direction <= 2 &&
         "CapsuleCollider.direction is the local axis: 0 (X), 1 (Y) or 2 (Z)");
  const int axis = std::clamp(direction, 0, 2);
  const Mat4 m = transform().LocalToWorldMatrix();
  const Vec3 along = Vec3(m[axis]);
  const float alongScale = glm::length(along);
  const float acrossScale =
      std::max(glm::length(Vec3(m[(axis + 1) % 3])), glm::length(Vec3(m[(axis + 2) % 3])));
  const float r = std::abs(radius) * acrossScale;
  const float half = std::max(0.0f, std::abs(height) * alongScale * 0.5f - r);
  const Vec3 unit = alongScale > 0 ? along / alongScale : Vectors::Up;
  const Vec3 c = Vec3(m * Vec4(center, 1));
  return WorldShape::Round(c - unit * half, c + unit * half, r);
}

}  // namespace engine
