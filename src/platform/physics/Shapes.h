#pragma once
// Collider shapes in world space and the geometry between them. Boxes are world-aligned
// boxes (track pieces stand axis-aligned; a turned box is wrapped in its bounding box).
// Spheres and capsules keep their round shape: a core segment swept by a radius, so a
// sphere is a capsule whose segment has no length.
#include <cstdint>
#include <optional>

#include "platform/Bounds.h"
#include "platform/Math.h"

namespace engine {

enum class ShapeKind : uint8_t { Box, Round };

struct WorldShape {
  ShapeKind kind = ShapeKind::Box;
  Bounds box;       // Box: the shape itself; Round: its bounding box
  Vec3 a{0}, b{0};  // Round: ends of the core segment
  float radius = 0;

  static WorldShape Box(const Bounds& box);
  static WorldShape Round(const Vec3& a, const Vec3& b, float radius);
  void Translate(const Vec3& offset);
};

/// How to move a shape out of another one it sinks into.
struct Contact {
  Vec3 normal{0, 1, 0};  // from the fixed shape towards the moving one
  float depth = 0;
};

struct RayHit {
  float distance = 0;
  Vec3 normal{0};
};

/// Touching counts as overlapping.
bool ShapesOverlap(const WorldShape& s, const WorldShape& t);
/// The push that takes `moving` out of `fixed`; none unless they truly overlap.
std::optional<Contact> ShapeContact(const WorldShape& moving, const WorldShape& fixed);
/// First entry of the ray (unit `direction`) into the shape within `maxDistance`.
/// A ray that starts inside the shape does not hit it.
std::optional<RayHit> RayShape(const Vec3& origin, const Vec3& direction, float maxDistance,
                               const WorldShape& shape);

}  // namespace engine
