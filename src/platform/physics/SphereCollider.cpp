#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/Transform.h"

namespace engine {

WorldShape SphereCollider::ComputeWorldShape() const {
  const Mat4 m = transform().LocalToWorldMatrix();
  const float scale =
      std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
  const Vec3 c = Vec3(m * Vec4(center, 1));
  return WorldShape::Round(c, c, radius * scale);
}

}  // namespace engine
