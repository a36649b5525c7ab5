/*
 * Recovers the authored pose by undoing the builder's changes: the offset is subtracted, the turn
 * inverted and the scale divided out.
 */
#include "persistence/InGameObject.h"

#include "platform/Transform.h"

namespace {
// A zero divisor leaves the value as it is, avoiding infinity.
float Divide(float a, float b) { return b != 0 ? a / b : a; }
}  // namespace

engine::Vec3 InGameObject::AuthoredPosition() const { return transform().Position() - builtOffset; }

engine::Vec3 InGameObject::AuthoredEulerAngles() const {
  if (builtTurn == engine::IdentityRotation) return transform().LocalEulerAngles();
  // The builder's turn is the right-hand factor, so its inverse goes on the right.
  return engine::QuatToEuler(transform().LocalRotation() * glm::inverse(builtTurn));
}

engine::Vec3 InGameObject::AuthoredScale() const {
  const engine::Vec3 s = transform().LocalScale();
  return {Divide(s.x, builtScale.x), Divide(s.y, builtScale.y), Divide(s.z, builtScale.z)};
}
