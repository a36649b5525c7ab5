#include "platform/physics/Collider.h"

#include "platform/World.h"

namespace engine {

RigidBody* Collider::AttachedRigidBody() const { return World::Current().physics().BodyOf(*this); }

bool Collider::Overlaps(const Collider& other) const {
  return ShapesOverlap(ComputeWorldShape(), other.ComputeWorldShape());
}

void Collider::OnEnable() { World::Current().physics().Add(*this); }

void Collider::OnDisable() { World::Current().physics().Remove(*this); }

// Still alive here, so the other side of each pair gets its exit with a valid collider.
void Collider::OnDestroy() { World::Current().physics().EndPairsOf(*this); }

}  // namespace engine
