/*
 * Tests world shapes against each other and against rays. The overlap and contact entry points
 * first reject on bounding boxes, then pick a routine by the kinds of the pair; the ray entry
 * point picks by the one shape's kind. Round shapes are reduced to their core segment, whose
 * squared distance is compared with the squared radius, so contacts take a root only once a hit is
 * certain. All this relies on the box enclosing the core and radius, which Round sets up and
 * Translate preserves.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Dist2(const Vec3& p, const Vec3& q) { return glm::dot(p - q, p - q); }

Vec3 ClosestOnBox(const Vec3& p, const Bounds& box) { return glm::clamp(p, box.Min(), box.Max()); }

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  Vec3 d = b - a;
  float length2 = glm::dot(d, d);
  // A sphere's core has equal ends, and dividing by its zero length would give NaN.
  if (length2 <= 0) return a;
  return a + d * std::clamp(glm::dot(p - a, d) / length2, 0.0f, 1.0f);
}

// Squared distance from segment [a, b] to the box, and the segment parameter where it is
// reached. Along the segment the squared distance is a convex piecewise quadratic whose form
// changes where the segment crosses a face plane; each piece is minimised in closed form.
float SegmentBoxDist2(const Vec3& a, const Vec3& b, const Bounds& box, float& tOut) {
  const Vec3 d = b - a;
  const Vec3 lo = box.Min();
  const Vec3 hi = box.Max();
  tOut = 0;
  // The start point is the first candidate, so a segment of no length is already answered here.
  float best = Dist2(a, ClosestOnBox(a, box));
  if (d == Vec3(0)) return best;

  // Two ends plus at most two plane crossings on each of three axes make eight.
  float cuts[8];
  int count = 0;
  cuts[count++] = 0;
  for (int i = 0; i < 3; ++i) {
    // An axis the segment hardly moves along has no usable crossing, and the division below would
    // blow up.
    if (std::abs(d[i]) < 1e-9f) continue;
    for (float plane : {lo[i], hi[i]}) {
      float t = (plane - a[i]) / d[i];
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  }
  cuts[count++] = 1;
  std::sort(cuts, cuts + count);
  for (int k = 0; k + 1 < count; ++k) {
    const float t0 = cuts[k];
    const float t1 = cuts[k + 1];
    if (t1 <= t0) continue;
    // No face plane is crossed inside a piece, so its midpoint shows which faces the whole piece
    // lies beyond.
    const Vec3 mid = a + d * (0.5f * (t0 + t1));
    float quadratic = 0;  // f(t) = quadratic * t^2 + 2 * linear * t + c on this piece
    float linear = 0;
    for (int i = 0; i < 3; ++i) {
      float plane = 0;
      if (mid[i] < lo[i]) {
        plane = lo[i];
      } else if (mid[i] > hi[i]) {
        plane = hi[i];
      } else {
        continue;
      }
      quadratic += d[i] * d[i];
      linear += d[i] * (a[i] - plane);
    }
    // The slope is zero at -linear / quadratic. With a box from -1 to 1 and a segment from (3, 0,
    // 0) to (0, 3, 0), the middle piece has quadratic 18 and linear -9, so t is 0.5 and the
    // squared distance 0.5. A zero quadratic means the distance is constant, so the piece's start
    // will do.
    const float t = quadratic > 0 ? std::clamp(-linear / quadratic, t0, t1) : t0;
    const Vec3 p = a + d * t;
    const float f = Dist2(p, ClosestOnBox(p, box));
    if (f < best) {
      best = f;
      tOut = t;
    }
  }
  return best;
}

// Closest points of two segments (after Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentDist2(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1,
                          Vec3& c2) {
  // Compared with squared lengths, so a segment up to 1e-6 long counts as a point.
  constexpr float kEpsilon = 1e-12f;
  const Vec3 d1 = q1 - p1;
  const Vec3 d2 = q2 - p2;
  const Vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0;
  float t = 0;
  if (a <= kEpsilon && e <= kEpsilon) {
    // two points
  } else if (a <= kEpsilon) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kEpsilon) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no single closest pair; s starts at 0 and the steps below settle t.
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      // The best t for this s. If it falls off the second segment, it is pinned to that end and s
      // is solved again for the end point.
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return Dist2(c1, c2);
}

// Pushes out along the axis of least overlap. With extents of 1 and a delta of (0.5, 1.8, 0) the
// overlaps are 1.5, 0.2 and 2, so the push is 0.2 along +Y. Ties keep the earlier axis, and boxes
// that merely touch give no contact.
std::optional<Contact> BoxBoxContact(const Bounds& moving, const Bounds& fixed) {
  const Vec3 delta = moving.center - fixed.center;
  const Vec3 overlap = moving.extents + fixed.extents - glm::abs(delta);
  if (overlap.x <= 0 || overlap.y <= 0 || overlap.z <= 0) return std::nullopt;
  int axis = 0;
  if (overlap.y < overlap[axis]) axis = 1;
  if (overlap.z < overlap[axis]) axis = 2;
  Contact contact;
  contact.normal = Vec3(0);
  contact.normal[axis] = delta[axis] >= 0 ? 1.0f : -1.0f;
  contact.depth = overlap[axis];
  return contact;
}

// The normal runs from the box to the nearest core point. A sphere of radius 0.5 centred 0.3 above
// the top face gets an upward normal and a depth of 0.2.
std::optional<Contact> RoundBoxContact(const WorldShape& round, const Bounds& box) {
  float t = 0;
  const float d2 = SegmentBoxDist2(round.a, round.b, box, t);
  if (d2 >= round.radius * round.radius) return std::nullopt;
  const Vec3 p = round.a + (round.b - round.a) * t;
  const float distance = std::sqrt(d2);
  // Closer than this, the offset is too short to give a reliable direction.
  if (distance > 1e-5f) {
    return Contact{(p - ClosestOnBox(p, box)) / distance, round.radius - distance};
  }
  // The core is inside the box: leave through the nearest face.
  const Vec3 lo = box.Min();
  const Vec3 hi = box.Max();
  Contact contact{Vec3(0), kInfinity};
  for (int i = 0; i < 3; ++i) {
    if (p[i] - lo[i] < contact.depth) {
      contact.depth = p[i] - lo[i];
      contact.normal = Vec3(0);
      contact.normal[i] = -1;
    }
    if (hi[i] - p[i] < contact.depth) {
      contact.depth = hi[i] - p[i];
      contact.normal = Vec3(0);
      contact.normal[i] = 1;
    }
  }
  // The core point must reach the face and then clear it by the radius: 0.2 below the top with
  // radius 0.5 gives 0.7.
  contact.depth += round.radius;
  return contact;
}

std::optional<Contact> RoundRoundContact(const WorldShape& moving, const WorldShape& fixed) {
  Vec3 p;
  Vec3 q;
  const float d2 = SegmentSegmentDist2(moving.a, moving.b, fixed.a, fixed.b, p, q);
  const float reach = moving.radius + fixed.radius;
  if (d2 >= reach * reach) return std::nullopt;
  const float distance = std::sqrt(d2);
  // Cores that cross or coincide give no direction, so up stands in and the division by zero is
  // avoided.
  const Vec3 normal = distance > 1e-5f ? (p - q) / distance : Vectors::Up;
  return Contact{normal, reach - distance};
}

// Entry distance into a sphere, when the origin is outside it.
float RaySphere(const Vec3& origin, const Vec3& direction, const Vec3& centre, float radius) {
  const Vec3 oc = origin - centre;
  const float b = glm::dot(oc, direction);
  const float c = glm::dot(oc, oc) - radius * radius;
  const float h = b * b - c;
  if (h < 0) return kInfinity;
  const float t = -b - std::sqrt(h);
  return t >= 0 ? t : kInfinity;
}

// A capsule is a cylinder with a sphere on each end: the first entry is the nearest of
// the three.
float RayRound(const Vec3& origin, const Vec3& direction, const WorldShape& round) {
  const float r2 = round.radius * round.radius;
  // Checked for the whole capsule, since a ray starting in its middle could otherwise report
  // entering the far end sphere.
  if (Dist2(origin, ClosestOnSegment(origin, round.a, round.b)) <= r2) return kInfinity;
  float best = std::min(RaySphere(origin, direction, round.a, round.radius),
                        RaySphere(origin, direction, round.b, round.radius));
  const Vec3 axis = round.b - round.a;
  const Vec3 oa = origin - round.a;
  const float axis2 = glm::dot(axis, axis);
  const float axisDir = glm::dot(axis, direction);
  const float axisOa = glm::dot(axis, oa);
  const float a = axis2 - axisDir * axisDir;
  // A sphere has no axis, and a ray along the axis can only enter through an end sphere.
  if (axis2 > 0 && a > 1e-9f) {
    // The cylinder equation is multiplied through by axis2, which spares normalising the axis.
    const float b = axis2 * glm::dot(direction, oa) - axisOa * axisDir;
    const float c = axis2 * glm::dot(oa, oa) - axisOa * axisOa - r2 * axis2;
    const float h = b * b - a * c;
    if (h >= 0) {
      const float t = (-b - std::sqrt(h)) / a;
      const float along = axisOa + t * axisDir;
      // The cylinder is unbounded here; along is scaled by the axis length, so 0 to axis2 spans
      // the core and hits beyond are dropped.
      if (t >= 0 && along > 0 && along < axis2) best = std::min(best, t);
    }
  }
  return best;
}

// The ray is inside the box from the last plane pair entered to the first one left. From x = -5
// along +X, a box from -1 to 1 gives 4 and 6, with normal -X.
std::optional<RayHit> RayBox(const Vec3& origin, const Vec3& direction, const Bounds& box) {
  const Vec3 lo = box.Min();
  const Vec3 hi = box.Max();
  float enter = -kInfinity;
  float exit = kInfinity;
  Vec3 normal(0);
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it misses unless it starts between
    // them.
    if (std::abs(direction[i]) < 1e-12f) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return std::nullopt;
      continue;
    }
    float tNear = (lo[i] - origin[i]) / direction[i];
    float tFar = (hi[i] - origin[i]) / direction[i];
    float side = -1;
    if (tNear > tFar) {
      std::swap(tNear, tFar);
      side = 1;
    }
    if (tNear > enter) {
      enter = tNear;
      normal = Vec3(0);
      normal[i] = side;
    }
    exit = std::min(exit, tFar);
  }
  // A negative entry means the origin is inside the box or past it.
  if (enter > exit || enter < 0) return std::nullopt;
  return RayHit{enter, normal};
}

}  // namespace

WorldShape WorldShape::Box(const Bounds& box) {
  WorldShape shape;
  shape.kind = ShapeKind::Box;
  shape.box = box;
  shape.a = shape.b = box.center;
  return shape;
}

// The ends may come in either order, and a negative radius is made positive so the bounding box
// cannot turn inside out.
WorldShape WorldShape::Round(const Vec3& a, const Vec3& b, float radius) {
  WorldShape shape;
  shape.kind = ShapeKind::Round;
  shape.a = a;
  shape.b = b;
  shape.radius = std::abs(radius);
  shape.box =
      Bounds::FromMinMax(glm::min(a, b) - Vec3(shape.radius), glm::max(a, b) + Vec3(shape.radius));
  return shape;
}

// Box and core move together for both kinds, keeping the early rejection valid; extents and radius
// do not change.
void WorldShape::Translate(const Vec3& offset) {
  box.center += offset;
  a += offset;
  b += offset;
}

bool ShapesOverlap(const WorldShape& s, const WorldShape& t) {
  if (!s.box.Intersects(t.box)) return false;
  // For two boxes the bounds are the shapes, so the test above was exact.
  if (s.kind == ShapeKind::Box && t.kind == ShapeKind::Box) return true;
  if (s.kind == ShapeKind::Box || t.kind == ShapeKind::Box) {
    const WorldShape& round = s.kind == ShapeKind::Round ? s : t;
    const WorldShape& box = s.kind == ShapeKind::Box ? s : t;
    float t0 = 0;
    return SegmentBoxDist2(round.a, round.b, box.box, t0) <= round.radius * round.radius;
  }
  Vec3 p;
  Vec3 q;
  const float reach = s.radius + t.radius;
  return SegmentSegmentDist2(s.a, s.b, t.a, t.b, p, q) <= reach * reach;
}

std::optional<Contact> ShapeContact(const WorldShape& moving, const WorldShape& fixed) {
  if (!moving.box.Intersects(fixed.box)) return std::nullopt;
  const bool movingBox = moving.kind == ShapeKind::Box;
  const bool fixedBox = fixed.kind == ShapeKind::Box;
  if (movingBox && fixedBox) return BoxBoxContact(moving.box, fixed.box);
  if (fixedBox) return RoundBoxContact(moving, fixed.box);
  if (movingBox) {
    std::optional<Contact> contact = RoundBoxContact(fixed, moving.box);
    // The round shape was treated as the moving one, so the normal is turned to point towards the
    // box; the depth is the same either way.
    if (contact) contact->normal = -contact->normal;
    return contact;
  }
  return RoundRoundContact(moving, fixed);
}

std::optional<RayHit> RayShape(const Vec3& origin, const Vec3& direction, float maxDistance,
                               const WorldShape& shape) {
  std::optional<RayHit> hit;
  if (shape.kind == ShapeKind::Box) {
    hit = RayBox(origin, direction, shape.box);
  } else {
    const float t = RayRound(origin, direction, shape);
    if (t < kInfinity) {
      const Vec3 p = origin + direction * t;
      // The normal points from the nearest core point to the hit, which suits both the side and
      // the end caps.
      hit = RayHit{t, glm::normalize(p - ClosestOnSegment(p, shape.a, shape.b))};
    }
  }
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

}  // namespace engine
