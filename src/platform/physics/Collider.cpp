/*
 * Builds a collider's local-to-world map, keeps it until the transform chain changes, and ties the
 * collider's life to the physics world: enabling registers it, disabling removes it and
 * destruction ends its pairs.
 */
#include "platform/physics/Collider.h"

#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {

RigidBody* Collider::AttachedRigidBody() const { return World::Current().physics().BodyOf(*this); }

const Collider::Pose& Collider::WorldPose() const {
  const Transform& own = transform();
  if (_poseAt != 0 && own.UnchangedSince(_poseAt)) return _pose;
  Pose& pose = _pose;
  pose = Pose{};
  // Climbs from the object to the root, wrapping each parent's map around the result so far: a
  // child at 1 under a parent scaled by 2 and placed at 3 lands at 5.
  for (const Transform* t = &own; t; t = t->Parent()) {
    glm::mat3 local = glm::mat3_cast(t->LocalRotation());
    const Vec3 scale = t->LocalScale();
    for (int i = 0; i < 3; ++i) local[i] *= scale[i];
    pose.offset = local * pose.offset + t->LocalPosition();
    pose.linear = local * pose.linear;
  }
  _poseAt = Transform::Clock();
  return pose;
}

bool Collider::Overlaps(const Collider& other) const {
  return ShapesOverlap(ComputeWorldShape(), other.ComputeWorldShape());
}

void Collider::OnEnable() { World::Current().physics().Add(*this); }

void Collider::OnDisable() { World::Current().physics().Remove(*this); }

// Still alive here, so the other side of each pair gets its exit with a valid collider.
void Collider::OnDestroy() { World::Current().physics().EndPairsOf(*this); }

}  // namespace engine
