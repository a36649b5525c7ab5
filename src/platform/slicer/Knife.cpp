#include "platform/slicer/Knife.h"

#include <cmath>

namespace engine {
namespace {

// Main thread only, like every scene object. Ids are only ever compared for equality, so a
// process-wide count keeps runs repeatable.
int NextSliceId() {
  static int last = 0;
  return ++last;
}

}  // namespace

Knife::Knife() : _sliceId(NextSliceId()) {}

Knife::Knife(const Knife& other)
    : Component(other),
      originOffset(other.originOffset),
      bladeDirection(other.bladeDirection),
      collisionPointHardCoded(other.collisionPointHardCoded),
      collisionPoint(other.collisionPoint),
      _sliceId(NextSliceId()) {}

Vec3 Knife::Origin() const { return transform().TransformPoint(originOffset); }

Vec3 Knife::BladeDirection() const {
  const Vec3 world = transform().Rotation() * bladeDirection;
  const float length = glm::length(world);
  return length > 1e-12f ? world / length : transform().Right();
}

void Knife::BeginNewPass() { _sliceId = NextSliceId(); }

}  // namespace engine
