#pragma once
// Base of the collision shapes. A collider takes part in physics while it is active and
// enabled. A trigger reports enter / stay / exit to the components of its object (and of
// its rigid body's object); a solid collider without a dynamic body stops dynamic bodies.
#include <cstdint>

#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/physics/Shapes.h"

namespace engine {

class RigidBody;

class Collider : public Component {
 public:
  /// May change at any time; a pair that no longer has a trigger side reports exit.
  bool isTrigger = false;
  Vec3 center{0};  // offset of the shape in the object's local space

  /// World box around the shape, from the transform as it is now.
  Bounds WorldBounds() const { return ComputeWorldShape().box; }
  /// The nearest enabled rigid body on this object or a parent, or null.
  RigidBody* AttachedRigidBody() const;
  /// True when the two shapes touch, from both transforms as they are now.
  bool Overlaps(const Collider& other) const;

  /// The shape in world space, from the transform's position, rotation and lossy scale.
  virtual WorldShape ComputeWorldShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  // A copy is registered on its own when it is enabled.
  Collider(const Collider& other)
      : Component(other), isTrigger(other.isTrigger), center(other.center) {}

  /// Local-to-world map of the transform without the 4x4 products: the step refreshes
  /// every collider's shape, so this is the hot path.
  struct Pose {
    glm::mat3 linear{1};  // rotation and scale; column i is the world image of local axis i
    Vec3 offset{0};
    Vec3 Apply(const Vec3& p) const { return linear * p + offset; }
  };
  /// Kept while the transform chain is unchanged: most colliders of a level never move.
  const Pose& WorldPose() const;

 private:
  friend class PhysicsWorld;
  static constexpr uint32_t kUnregistered = UINT32_MAX;
  uint32_t _physicsSlot = kUnregistered;
  mutable uint64_t _poseAt = 0;  // Transform::Clock() when _pose was made; 0: never
  mutable Pose _pose;
};

}  // namespace engine
