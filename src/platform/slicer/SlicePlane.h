#pragma once
// A cutting plane: a point on it and the normal that points to its positive side.
#include <cmath>

#include "platform/Math.h"

namespace engine {

struct SlicePlane {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};

  /// Distance from the plane along the normal (the normal need not be unit length).
  float SignedDistance(const Vec3& p) const { return glm::dot(normal, p - point); }
  bool IsValid() const {
    const float length = glm::length(normal);
    return std::isfinite(length) && length > 1e-12f && std::isfinite(point.x) &&
           std::isfinite(point.y) && std::isfinite(point.z);
  }
  SlicePlane Normalized() const { return {point, glm::normalize(normal)}; }

  /// The same plane in the space that `localToWorld` maps to world space (a plane given in
  /// world space, seen from a mesh). The sides stay the sides: a point keeps the sign of its
  /// distance, also under mirroring scales.
  SlicePlane ToLocal(const Mat4& localToWorld) const {
    const Mat4 worldToLocal = glm::inverse(localToWorld);
    const Vec3 localPoint = Vec3(worldToLocal * Vec4(point, 1));
    // dot(n, M x) = dot(transpose(M) n, x) for the linear part M.
    const Vec3 localNormal = glm::transpose(glm::mat3(localToWorld)) * normal;
    return {localPoint, glm::normalize(localNormal)};
  }
};

}  // namespace engine
