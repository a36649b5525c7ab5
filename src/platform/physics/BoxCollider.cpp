#include "platform/physics/BoxCollider.h"

namespace engine {

WorldShape BoxCollider::ComputeWorldShape() const {
  // The world box around the turned box: each world half-extent adds up how far the three
  // local half-axes reach along that world axis.
  const Pose pose = WorldPose();
  const Vec3 half = glm::abs(size) * 0.5f;
  Vec3 extents(0);
  for (int i = 0; i < 3; ++i) extents += glm::abs(pose.linear[i]) * half[i];
  return WorldShape::Box(Bounds{pose.Apply(center), extents});
}

}  // namespace engine
