/*
 * Turns the capsule's local size and axis into a world-space segment with a radius, the form
 * WorldShape::Round takes.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cassert>

namespace engine {

WorldShape CapsuleCollider::ComputeWorldShape() const {
  assert(direction >= 0 && direction <= 2 &&
         "CapsuleCollider.direction is the local axis: 0 (X), 1 (Y) or 2 (Z)");
  const int axis = std::clamp(direction, 0, 2);
  const Pose pose = WorldPose();
  const Vec3 along = pose.linear[axis];
  const float alongScale = glm::length(along);
  const float acrossScale =
      std::max(glm::length(pose.linear[(axis + 1) % 3]), glm::length(pose.linear[(axis + 2) % 3]));
  const float r = std::abs(radius) * acrossScale;
  // The height includes both caps: height 2 and radius 0.5 at scale 1 leave 0.5 each way, and a
  // height below the caps' leaves a sphere.
  const float half = std::max(0.0f, std::abs(height) * alongScale * 0.5f - r);
  const Vec3 unit = alongScale > 0 ? along / alongScale : Vectors::Up;
  const Vec3 c = pose.Apply(center);
  return WorldShape::Round(c - unit * half, c + unit * half, r);
}

}  // namespace engine
