/*
 * Turns the local sphere into a world shape: the pose places the centre and its longest linear
 * column scales the radius.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

WorldShape SphereCollider::ComputeWorldShape() const {
  const Pose pose = WorldPose();
  const float scale = std::max(
      {glm::length(pose.linear[0]), glm::length(pose.linear[1]), glm::length(pose.linear[2])});
  const Vec3 c = pose.Apply(center);
  return WorldShape::Round(c, c, radius * scale);
}

}  // namespace engine
