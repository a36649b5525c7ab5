#pragma once
// A body moved by the physics step. Dynamic bodies fall, fly and land on solid colliders;
// kinematic bodies move only where they are told (MovePosition, MoveRotation, or their
// transform) and still count as a body for trigger reports.
#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class RigidBody final : public Component {
  ENGINE_COMPONENT(RigidBody)

 public:
  RigidBody() = default;
  // A copy takes the settings and the motion, not moves still waiting for the next step.
  RigidBody(const RigidBody& other);

  Vec3 velocity{0};         // metres per second
  Vec3 angularVelocity{0};  // radians per second about the world axes
  float mass = 1;
  /// Share of the speed into a surface that a contact takes off the sliding speed.
  float friction = 0.5f;
  bool isKinematic = false;
  bool useGravity = true;
  bool freezeRotationX = false;  // keeps the body from turning about that world axis
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  Vec3 Position() const;
  Quat Rotation() const;
  /// Moves the body there in the next physics step.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  /// A force in newtons acting through the next physics step (dynamic bodies only).
  void AddForce(const Vec3& force) { _force += force; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  static constexpr uint32_t kUnregistered = UINT32_MAX;
  std::optional<Vec3> _targetPosition;
  std::optional<Quat> _targetRotation;
  Vec3 _force{0};
  uint32_t _physicsSlot = kUnregistered;
};

}  // namespace engine
