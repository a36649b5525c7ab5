/*
 * Holds the body side of physics: enabling hands the component to the current world's physics and
 * disabling takes it out, while pose reads go straight to the transform and the move calls only
 * store a target.
 */
#include "platform/physics/RigidBody.h"

#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {

// Targets, gathered force and the physics slot keep their defaults, so a copy starts unregistered.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      mass(other.mass),
      friction(other.friction),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      freezeRotationX(other.freezeRotationX),
      freezeRotationY(other.freezeRotationY),
      freezeRotationZ(other.freezeRotationZ) {}

Vec3 RigidBody::Position() const { return transform().Position(); }

Quat RigidBody::Rotation() const { return transform().Rotation(); }

void RigidBody::MovePosition(const Vec3& position) { _targetPosition = position; }

void RigidBody::MoveRotation(const Quat& rotation) { _targetRotation = rotation; }

void RigidBody::OnEnable() { World::Current().physics().Add(*this); }

void RigidBody::OnDisable() { World::Current().physics().Remove(*this); }

}  // namespace engine
