/*
 * Turns dimensions, 2D outlines and profiles into triangle meshes. Box, Cylinder, Capsule, Prism
 * and Lathe append vertices to a local Builder, join them by index and end with Finish; Sphere
 * goes through Capsule, while Cone and Torus write a profile for Lathe. Prism must clean its
 * outline first, because the edge normals and caps after it expect distinct neighbours in
 * counter-clockwise order. Join works without Builder, since it merges finished meshes and needs
 * one index list per slot. NonNegative and AtLeast repair bad numbers with a warning, while an
 * unusable outline or profile gives an empty mesh. No state survives between calls.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Log.h"

namespace engine::MeshBuilder {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Collects vertex streams and triangles, then hands them to a Mesh in one go.
struct Builder {
  // Three parallel streams: entry i of each belongs to vertex i, so they must grow together
  // through Add.
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;

  // The returned index is the vertex's place in the streams. Callers either keep it or note
  // positions.size() before a batch and count up from there.
  uint32_t Add(const Vec3& p, const Vec3& n, const Vec2& uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
  }
  // The corner order decides which side is the front: cross(b - a, c - a) has to point out of the
  // solid.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

  // Moves the streams out, so a Builder is good for one mesh and holds nothing useful afterwards.
  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
  }
};

// Flips the sign instead of clamping to zero, so a width of -2 still gives a solid 2 wide.
float NonNegative(float value, const char* what) {
  if (value >= 0) return value;
  Log::Warning(std::string("mesh builder: negative ") + what + " taken as its size");
  return -value;
}

// Keeps loop counts and divisors usable: with fewer than 3 segments a ring encloses no area, and 0
// would divide by zero in the angle steps.
int AtLeast(int value, int minimum, const char* what) {
  if (value >= minimum) return value;
  Log::Warning(std::string("mesh builder: ") + what + " raised to " + std::to_string(minimum));
  return minimum;
}

// Z part of the 3D cross product: positive when b lies counter-clockwise of a, zero when they are
// parallel.
float Cross2(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Outward side normal of an outline edge running counter-clockwise.
Vec3 EdgeNormal(const Vec2& from, const Vec2& to) {
  // Turns the edge a quarter clockwise. The edge (0,0) to (1,0) has the polygon on its +Z side and
  // gets the normal (0,0,-1). The two points must differ, or normalize would divide by zero.
  Vec2 d = to - from;
  return glm::normalize(Vec3(d.y, 0, -d.x));
}

// Drops repeated neighbours (the closing point included) and turns the outline
// counter-clockwise, so every later step can rely on both.
std::vector<Vec2> CleanOutline(const std::vector<Vec2>& outline) {
  std::vector<Vec2> out;
  for (const Vec2& p : outline) {
    // Compares with the last point kept, not the last one read, so a run of tiny steps cannot slip
    // through as a chain of near-duplicates.
    if (out.empty() || glm::length(p - out.back()) > 1e-6f) out.push_back(p);
  }
  while (out.size() > 1 && glm::length(out.front() - out.back()) <= 1e-6f) out.pop_back();
  // The reversal comes after the duplicates are gone and affects only the order, so the gaps
  // between neighbours stay as checked.
  if (OutlineArea(out) < 0) std::reverse(out.begin(), out.end());
  return out;
}

// Tests that p is on the left of, or on, each side, which works only for a counter-clockwise a, b,
// c. Points on the border count as inside.
bool InsideOrOn(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vec3& size) {
  Vec3 half(NonNegative(size.x, "box width") * 0.5f, NonNegative(size.y, "box height") * 0.5f,
            NonNegative(size.z, "box depth") * 0.5f);
  // Each face: outward normal and the direction that is up in its texture. Right is
  // cross(normal, up), which is the viewer's right in our left-handed world.
  const Vec3 faces[6][2] = {{{1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
                            {{0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}},
                            {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}}};
  Builder b;
  for (const auto& face : faces) {
    Vec3 n = face[0];
    Vec3 up = face[1];
    Vec3 right = glm::cross(n, up);
    // The dot product with the absolute axis picks the half size along that axis. For size (2,4,6)
    // the +X face has c = (1,0,0), r = (0,0,3) and u = (0,2,0), so its bottom left corner is
    // (1,-2,-3).
    Vec3 c = n * glm::dot(half, glm::abs(n));
    Vec3 r = right * glm::dot(half, glm::abs(right));
    Vec3 u = up * glm::dot(half, glm::abs(up));
    uint32_t bl = b.Add(c - r - u, n, {0, 0});
    uint32_t br = b.Add(c + r - u, n, {1, 0});
    uint32_t tr = b.Add(c + r + u, n, {1, 1});
    uint32_t tl = b.Add(c - r + u, n, {0, 1});
    // Up crossed with right gives the face normal, so going from bottom left to top left to bottom
    // right faces outward.
    b.Triangle(bl, tl, br);
    b.Triangle(br, tl, tr);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool capped) {
  radius = NonNegative(radius, "cylinder radius");
  height = NonNegative(height, "cylinder height");
  segments = AtLeast(segments, 3, "cylinder segments");
  const float y0 = -height * 0.5f;
  const float y1 = height * 0.5f;
  Builder b;
  // The seam column is doubled so u runs 0..1 around; its positions are those of column 0.
  auto ring = [&](int i) {
    // The modulo brings the last column back to angle 0 exactly; the cosine and sine of a rounded
    // full turn could leave a hairline gap at the seam.
    float angle = kTau * float(i % segments) / float(segments);
    return Vec2(std::cos(angle), std::sin(angle));
  };
  // One more column than segments: 24 segments make 25 columns and 50 side vertices. The last
  // column repeats the first with u = 1, or the final segment would run the texture backwards from
  // 23/24 to 0.
  for (int i = 0; i <= segments; ++i) {
    Vec2 d = ring(i);
    float u = float(i) / float(segments);
    Vec3 n(d.x, 0, d.y);
    b.Add({d.x * radius, y0, d.y * radius}, n, {u, 0});
    b.Add({d.x * radius, y1, d.y * radius}, n, {u, 1});
  }
  for (int i = 0; i < segments; ++i) {
    // Columns are stored as bottom, top pairs, so column i starts at 2 * i and its neighbour two
    // further on.
    uint32_t a = uint32_t(i * 2), top = a + 1, next = a + 2, nextTop = a + 3;
    b.Triangle(a, top, next);
    b.Triangle(next, top, nextTop);
  }
  if (capped) {
    for (int side = 0; side < 2; ++side) {
      const bool isTop = side == 1;
      const float y = isTop ? y1 : y0;
      const Vec3 n(0, isTop ? 1.0f : -1.0f, 0);
      // Seen from outside, u runs along +X on the top and along -X underneath.
      const float uSign = isTop ? 0.5f : -0.5f;
      // The caps get vertices of their own, because the rim needs a vertical normal here and a
      // radial one on the side.
      uint32_t centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
      uint32_t first = static_cast<uint32_t>(b.positions.size());
      for (int i = 0; i < segments; ++i) {
        Vec2 d = ring(i);
        b.Add({d.x * radius, y, d.y * radius}, n, {0.5f + uSign * d.x, 0.5f + 0.5f * d.y});
      }
      for (int i = 0; i < segments; ++i) {
        uint32_t p = first + uint32_t(i);
        // Wraps to the first rim vertex. A cap has no doubled seam column, as its uvs come from
        // the position and not from the angle.
        uint32_t q = first + uint32_t((i + 1) % segments);
        if (isTop) {
          // Angles grow from +X towards +Z, and that order faces down; the top fan swaps its two
          // rim corners to face up.
          b.Triangle(centre, q, p);
        } else {
          b.Triangle(centre, p, q);
        }
      }
    }
  }
  return b.Finish(capped ? "Cylinder" : "Tube");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
  radius = NonNegative(radius, "capsule radius");
  // Two hemispheres need at least 2 * radius, so a shorter height is raised without a warning.
  // This keeps halfBody from going below zero.
  height = std::max(NonNegative(height, "capsule height"), 2 * radius);
  segments = AtLeast(segments, 3, "capsule segments");
  rings = AtLeast(rings, 1, "capsule rings");
  // Distance from the origin to each hemisphere's centre: radius 1 and height 4 give 1, with the
  // poles at -2 and +2.
  const float halfBody = height * 0.5f - radius;

  // Rows of the lathe profile from the bottom pole to the top pole: latitude and centre height.
  struct Row {
    float latitude;
    float centreY;
  };
  std::vector<Row> rows;
  const float quarter = std::numbers::pi_v<float> * 0.5f;
  for (int k = 0; k <= rings; ++k)
    rows.push_back({-quarter + quarter * float(k) / float(rings), -halfBody});
  // Without a body the two equators coincide and one of them would only add slivers.
  for (int k = halfBody > 1e-6f ? 0 : 1; k <= rings; ++k) {
    // With 8 rings a capsule with a body has 9 + 9 = 18 rows, and the band between the two
    // equators is its straight side. A sphere has 17.
    rows.push_back({quarter * float(k) / float(rings), halfBody});
  }

  Builder b;
  const uint32_t columns = uint32_t(segments) + 1;
  for (const Row& row : rows) {
    float ringRadius = std::cos(row.latitude);
    float y = row.centreY + radius * std::sin(row.latitude);
    // The cosine of a rounded quarter turn is not exactly zero, so pole rows are recognised here
    // and pinned to the axis with a vertical normal.
    bool pole = std::fabs(std::fabs(row.latitude) - quarter) < 1e-6f;
    // Pole rows also get a full set of columns. Their points coincide but carry different u
    // values, and the grid indexing below stays uniform.
    for (int i = 0; i <= segments; ++i) {
      float angle = kTau * float(i % segments) / float(segments);
      Vec3 n = pole ? Vec3(0, row.latitude > 0 ? 1.0f : -1.0f, 0)
                    : Vec3(ringRadius * std::cos(angle), std::sin(row.latitude),
                           ringRadius * std::sin(angle));
      Vec3 p = pole ? Vec3(0, y, 0) : Vec3(n.x * radius, y, n.z * radius);
      // v follows the height, not the arc length, so it stays continuous across the body. A
      // capsule of zero height has nothing to divide by and takes the middle.
      float v = height > 0 ? (y + height * 0.5f) / height : 0.5f;
      b.Add(p, n, {float(i) / float(segments), v});
    }
  }
  const uint32_t lastRow = uint32_t(rows.size() - 1);
  for (uint32_t r = 0; r < lastRow; ++r) {
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
      // Vertices lie row by row, so adding columns moves one row up at the same angle.
      uint32_t a = r * columns + i, next = a + 1, top = a + columns, nextTop = top + 1;
      if (r != 0) b.Triangle(a, top, next);                  // at the bottom pole a == next
      if (r + 1 != lastRow) b.Triangle(next, top, nextTop);  // at the top pole top == nextTop
    }
  }
  return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Prism(const PrismDef& def) {
  const std::vector<Vec2> outline = CleanOutline(def.outline);
  const float height = NonNegative(def.height, "prism height");
  // The area test catches what the point count misses, such as points that all lie on one line.
  if (outline.size() < 3 || std::fabs(OutlineArea(outline)) < 1e-9f) {
    Log::Error("mesh builder: prism '" + def.name +
               "' needs an outline of at least three points around some area; mesh left empty");
    return std::make_shared<Mesh>(def.name);
  }
  const size_t n = outline.size();
  const float y0 = -height * 0.5f;
  const float y1 = height * 0.5f;
  // Comparing cosines avoids an acos per corner. The clamp matters because a cosine rises again
  // past 180 degrees, which would make a larger limit smooth less.
  const float cosSmooth = std::cos(glm::radians(Clamp(def.smoothAngle, 0.0f, 180.0f)));

  std::vector<Vec3> edgeNormal(n);
  std::vector<float> along(n + 1, 0);  // outline length up to each point, for u
  for (size_t i = 0; i < n; ++i) {
    edgeNormal[i] = EdgeNormal(outline[i], outline[(i + 1) % n]);
    // along[n] includes the closing edge and so holds the whole perimeter. A unit square gives 0,
    // 1, 2, 3, 4.
    along[i + 1] = along[i] + glm::length(outline[(i + 1) % n] - outline[i]);
  }
  // Normal at corner i for the edge on each side: shared when the outline turns gently.
  auto cornerNormal = [&](size_t corner, size_t edge) {
    size_t before = (corner + n - 1) % n;
    size_t after = corner;
    // A smaller turn means a larger dot product. At 30 degrees the limit is about 0.866: a
    // square's corner gives 0 and stays sharp, a regular 24-gon's turn of 15 degrees gives about
    // 0.966 and is smoothed.
    if (glm::dot(edgeNormal[before], edgeNormal[after]) >= cosSmooth - 1e-6f) {
      return glm::normalize(edgeNormal[before] + edgeNormal[after]);
    }
    return edgeNormal[edge];
  };

  Builder b;
  const float perimeter = along[n];
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    // Both ends ask on behalf of edge i, so at a sharp corner its two edges get different normals.
    // At a smooth corner they get the same one, though the vertices are still separate.
    Vec3 ni = cornerNormal(i, i);
    Vec3 nj = cornerNormal(j, i);
    float ui = along[i] / perimeter;
    // Uses along[i + 1] rather than along[j], so the last edge ends at u = 1 and not at 0.
    float uj = along[i + 1] / perimeter;
    uint32_t a = b.Add({outline[i].x, y0, outline[i].y}, ni, {ui, 0});
    uint32_t top = b.Add({outline[i].x, y1, outline[i].y}, ni, {ui, 1});
    uint32_t next = b.Add({outline[j].x, y0, outline[j].y}, nj, {uj, 0});
    uint32_t nextTop = b.Add({outline[j].x, y1, outline[j].y}, nj, {uj, 1});
    b.Triangle(a, top, next);
    b.Triangle(next, top, nextTop);
  }

  Vec2 lo = outline[0], hi = outline[0];
  for (const Vec2& p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The lower limit keeps the uv division below away from zero.
  const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
  // The triples index the cleaned outline, so the cap vertices below must be added in that same
  // order for first + cap[t] to hit the right point.
  const std::vector<uint32_t> cap = TriangulateOutline(outline);
  for (int side = 0; side < 2; ++side) {
    const bool isTop = side == 1;
    const Vec3 n3(0, isTop ? 1.0f : -1.0f, 0);
    const uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (const Vec2& p : outline) {
      Vec2 t = (p - lo) / span;
      // Fits the outline's bounding box to 0..1. In a 4 by 2 box the point (1,1) from its low
      // corner gets (0.25, 0.5) on top and (0.75, 0.5) underneath, where u is mirrored for a
      // viewer below.
      b.Add({p.x, isTop ? y1 : y0, p.y}, n3, {isTop ? t.x : 1 - t.x, t.y});
    }
    for (size_t t = 0; t + 2 < cap.size(); t += 3) {
      // Counter-clockwise from above faces down; the top cap turns each triangle over.
      if (isTop) {
        b.Triangle(first + cap[t], first + cap[t + 2], first + cap[t + 1]);
      } else {
        b.Triangle(first + cap[t], first + cap[t + 1], first + cap[t + 2]);
      }
    }
  }
  return b.Finish(def.name);
}

std::shared_ptr<Mesh> Lathe(const LatheDef& def) {
  std::vector<Vec2> profile;
  for (const Vec2& p : def.profile) {
    // Radii below zero are moved onto the axis before the duplicate check, so several such points
    // at one height merge into one.
    const Vec2 q(std::max(0.0f, p.x), p.y);
    if (profile.empty() || glm::length(q - profile.back()) > 1e-6f) profile.push_back(q);
  }
  const bool loop = def.closedLoop && profile.size() > 2;
  // The closing span is made by the modulo further down; a repeated end point would add a span of
  // zero length, whose normal cannot be normalized.
  if (loop && glm::length(profile.front() - profile.back()) <= 1e-6f) profile.pop_back();
  if (profile.size() < 2) {
    Log::Error("mesh builder: lathe '" + def.name + "' needs two distinct profile points");
    return std::make_shared<Mesh>(def.name);
  }
  const int segments = AtLeast(def.segments, 3, "lathe segments");
  const float cosSmooth = std::cos(glm::radians(Clamp(def.smoothAngle, 0.0f, 180.0f)));
  const size_t count = profile.size();
  // A loop has an extra span from the last point back to the first: 8 points make 8 spans, an open
  // profile of 8 makes 7.
  const size_t spans = loop ? count : count - 1;

  // Outward normal of each profile span in the (radius, height) plane.
  std::vector<Vec2> spanNormal(spans);
  std::vector<float> along(spans + 1, 0);
  for (size_t k = 0; k < spans; ++k) {
    const Vec2 d = profile[(k + 1) % count] - profile[k];
    // Turns the span a quarter clockwise. A span going straight up, (0,1), gets (1,0), away from
    // the axis, which is why the profile has to run from bottom to top.
    spanNormal[k] = glm::normalize(Vec2(d.y, -d.x));
    along[k + 1] = along[k] + glm::length(d);
  }
  // The normal at the point between span `before` and span `after`, seen from `own`.
  auto pointNormal = [&](size_t point, size_t own) {
    const Vec2& p = profile[point];
    // All columns meet at a pole, so a slanted normal would differ from column to column at one
    // point; a vertical one suits them all.
    if (!loop && p.x <= 1e-6f && (point == 0 || point == count - 1)) {
      return Vec2(0, point == 0 ? -1.0f : 1.0f);  // a pole
    }
    const bool hasBefore = loop || point > 0;
    const bool hasAfter = loop || point + 1 < count;
    // An open end has a span on one side only and nothing to blend with.
    if (!hasBefore || !hasAfter) return spanNormal[own];
    // Span k starts at point k, so the span before point k is k - 1. The modulo takes point 0 of a
    // loop to the last span.
    const size_t before = (point + spans - 1) % spans;
    const size_t after = point % spans;
    if (glm::dot(spanNormal[before], spanNormal[after]) >= cosSmooth - 1e-6f) {
      return glm::normalize(spanNormal[before] + spanNormal[after]);
    }
    return spanNormal[own];
  };
  auto direction = [&](int i) {
    const float angle = kTau * float(i % segments) / float(segments);
    return Vec2(std::cos(angle), std::sin(angle));
  };

  Builder b;
  const float total = std::max(along[spans], 1e-6f);
  // Spans do not share vertices: each adds its own low and high row, so a sharp profile corner can
  // hold two normals.
  for (size_t k = 0; k < spans; ++k) {
    const size_t lowPoint = k, highPoint = (k + 1) % count;
    const Vec2 low = profile[lowPoint], high = profile[highPoint];
    const Vec2 lowNormal = pointNormal(lowPoint, k), highNormal = pointNormal(highPoint, k);
    const uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (int i = 0; i <= segments; ++i) {
      const Vec2 d = direction(i);
      const float u = float(i) / float(segments);
      // Swings the flat (radius, height) point and normal around Y: the radius part is spread over
      // X and Z by the direction, the height part stays as it is.
      b.Add({d.x * low.x, low.y, d.y * low.x},
            glm::normalize(Vec3(d.x * lowNormal.x, lowNormal.y, d.y * lowNormal.x)),
            {u, along[k] / total});
      b.Add({d.x * high.x, high.y, d.y * high.x},
            glm::normalize(Vec3(d.x * highNormal.x, highNormal.y, d.y * highNormal.x)),
            {u, along[k + 1] / total});
    }
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = first + uint32_t(i * 2), top = a + 1, next = a + 2, nextTop = a + 3;
      if (low.x > 1e-6f) b.Triangle(a, top, next);  // at a pole a and next meet
      if (high.x > 1e-6f) b.Triangle(next, top, nextTop);
    }
  }
  if (!loop) {
    for (int side = 0; side < 2; ++side) {
      const bool isTop = side == 1;
      const Vec2 end = isTop ? profile.back() : profile.front();
      // An end on the axis is already closed by its pole, so a cap there would have no area.
      if (end.x <= 1e-6f) continue;
      const Vec3 n(0, isTop ? 1.0f : -1.0f, 0);
      const uint32_t centre = b.Add({0, end.y, 0}, n, {0.5f, 0.5f});
      const uint32_t first = static_cast<uint32_t>(b.positions.size());
      for (int i = 0; i < segments; ++i) {
        const Vec2 d = direction(i);
        b.Add({d.x * end.x, end.y, d.y * end.x}, n, {0.5f + 0.5f * d.x, 0.5f + 0.5f * d.y});
      }
      for (int i = 0; i < segments; ++i) {
        const uint32_t p = first + uint32_t(i), q = first + uint32_t((i + 1) % segments);
        if (isTop) {
          b.Triangle(centre, q, p);
        } else {
          b.Triangle(centre, p, q);
        }
      }
    }
  }
  return b.Finish(def.name);
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  radius = NonNegative(radius, "sphere radius");
  // At height 2 * radius the body vanishes. The sign is fixed beforehand, so Capsule does not warn
  // a second time.
  auto mesh = Capsule(radius, radius * 2, segments, rings);
  mesh->SetName("Sphere");
  return mesh;
}

std::shared_ptr<Mesh> Cone(float bottomRadius, float topRadius, float height, int segments) {
  height = NonNegative(height, "cone height");
  LatheDef def;
  // One span with up to two caps. Cone(1, 0, 2) gives the points (1,-1) and (0,1): a bottom cap
  // and a pole on top. Equal radii with zero height leave one distinct point, which Lathe answers
  // with an empty mesh.
  def.profile = {{NonNegative(bottomRadius, "cone radius"), -height * 0.5f},
                 {NonNegative(topRadius, "cone radius"), height * 0.5f}};
  def.segments = segments;
  def.smoothAngle = 0;
  def.name = "Cone";
  return Lathe(def);
}

std::shared_ptr<Mesh> Torus(float major, float minor, int segments, int sides) {
  major = NonNegative(major, "torus radius");
  // A tube wider than its distance from the axis would reach negative radii, which Lathe flattens
  // onto the axis.
  minor = std::min(NonNegative(minor, "torus tube radius"), major);
  sides = AtLeast(sides, 3, "torus sides");
  LatheDef def;
  // Around the tube from its outer equator upwards: outward then over the top.
  for (int k = 0; k < sides; ++k) {
    const float a = kTau * float(k) / float(sides);
    def.profile.emplace_back(major + minor * std::cos(a), minor * std::sin(a));
  }
  def.segments = segments;
  // Neighbouring sides turn by 360 / sides degrees. The extra degree puts the limit safely past
  // that, 46 against 45 for 8 sides, so the tube shades as round.
  def.smoothAngle = 360.0f / float(sides) + 1;
  def.closedLoop = true;
  def.name = "Torus";
  return Lathe(def);
}

Mat4 Pose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
  // The rightmost matrix acts first. With scale 2, no turn and position (5,0,0), the point (1,0,0)
  // goes to (2,0,0) and then to (7,0,0).
  return glm::translate(Mat4(1), position) * glm::mat4_cast(EulerToQuat(eulerDegrees)) *
         glm::scale(Mat4(1), scale);
}

std::shared_ptr<Mesh> Join(const std::vector<MeshPart>& parts, std::string name) {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::vector<uint32_t>> slots;
  for (const MeshPart& part : parts) {
    if (!part.mesh) continue;
    const Mesh& mesh = *part.mesh;
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2,1,1),
    // the direction (1,1,0) becomes (0.5,1,0) before it is normalized.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(part.transform)));
    // A negative determinant means the transform mirrors, which turns triangles inside out.
    // Swapping two corners below turns them back.
    const bool mirrored = glm::determinant(Mat3(part.transform)) < 0;
    const bool hasNormals = mesh.Normals().size() == mesh.VertexCount();
    const bool hasUvs = mesh.Uvs().size() == mesh.VertexCount();
    // Taken before this part's vertices are added: after a box of 24 vertices, index 5 of the next
    // part becomes 29.
    const auto base = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
      positions.emplace_back(part.transform * Vec4(mesh.Vertices()[i], 1));
      // Fills in for missing normals and uvs, so the joined streams stay as long as the positions.
      const Vec3 n = hasNormals ? normalMatrix * mesh.Normals()[i] : Vec3(0, 1, 0);
      normals.push_back(glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0));
      uvs.push_back(hasUvs ? mesh.Uvs()[i] : Vec2(0));
    }
    const auto& indices = mesh.Indices();
    const auto& subMeshes = mesh.SubMeshes();
    for (size_t s = 0; s < subMeshes.size(); ++s) {
      // A part at slot 2 with two sub-meshes fills lists 2 and 3. Slots that no part uses stay as
      // empty lists, so the numbering holds, and parts with the same slot share a list.
      const size_t slot = part.slot + s;
      if (slots.size() <= slot) slots.resize(slot + 1);
      std::vector<uint32_t>& out = slots[slot];
      const SubMesh& sub = subMeshes[s];
      for (uint32_t t = sub.indexStart; t + 2 < sub.indexStart + sub.indexCount; t += 3) {
        out.push_back(base + indices[t]);
        out.push_back(base + indices[mirrored ? t + 2 : t + 1]);
        out.push_back(base + indices[mirrored ? t + 1 : t + 2]);
      }
    }
  }
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(std::move(uvs));
  mesh->SetTriangles(slots);
  return mesh;
}

std::vector<Vec2> RegularPolygonOutline(int sides, float radius, float startDegrees) {
  sides = AtLeast(sides, 3, "polygon sides");
  std::vector<Vec2> out;
  out.reserve(size_t(sides));
  for (int i = 0; i < sides; ++i) {
    // Angles grow, so the outline is counter-clockwise. A negative radius only turns it by half a
    // turn and keeps that order.
    float angle = glm::radians(startDegrees) + kTau * float(i) / float(sides);
    out.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return out;
}

std::vector<Vec2> StarOutline(int points, float innerRadius, float outerRadius) {
  points = AtLeast(points, 2, "star points");
  std::vector<Vec2> out;
  out.reserve(size_t(points) * 2);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate at even steps from +Z: 5 points make 10 corners 36 degrees apart,
    // a tip at 90 and a notch at 126.
    float angle = std::numbers::pi_v<float> * 0.5f + kTau * float(i) / float(points * 2);
    float r = i % 2 == 0 ? outerRadius : innerRadius;
    out.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  return out;
}

std::vector<Vec2> HeartOutline(float width, int samples) {
  samples = AtLeast(samples, 8, "heart samples");
  // The classic heart curve: notch at t = 0, tip at t = pi.
  std::vector<Vec2> out;
  out.reserve(size_t(samples));
  for (int i = 0; i < samples; ++i) {
    float t = kTau * float(i) / float(samples);
    float s = std::sin(t);
    out.emplace_back(16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) -
                                         std::cos(4 * t));
  }
  Vec2 lo = out[0], hi = out[0];
  for (const Vec2& p : out) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const Vec2 centre = (lo + hi) * 0.5f;
  // Scales by the measured width, because a sample count that misses the widest points of the
  // curve gives less than its full 32 units. The sign of width is dropped.
  const float scale = std::fabs(width) / (hi.x - lo.x);
  for (Vec2& p : out) p = (p - centre) * scale;
  // The curve runs from the notch through +X to the tip, which is clockwise, so the points are
  // turned round here.
  if (OutlineArea(out) < 0) std::reverse(out.begin(), out.end());
  return out;
}

float OutlineArea(const std::vector<Vec2>& outline) {
  // Shoelace sum in double, as large products of opposite sign can cancel. The unit square sums to
  // 2 and gives 1; an empty outline skips the loop and gives 0.
  double twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2& a = outline[i];
    const Vec2& b = outline[(i + 1) % outline.size()];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return static_cast<float>(twice * 0.5);
}

std::vector<uint32_t> TriangulateOutline(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> out;
  if (outline.size() < 3) return out;
  // Clipping works on a list of indices, so the outline stays untouched and the result refers to
  // the caller's numbering even when the order is reversed.
  std::vector<uint32_t> ring(outline.size());
  for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
  if (OutlineArea(outline) < 0) std::reverse(ring.begin(), ring.end());
  out.reserve((outline.size() - 2) * 3);

  auto isEar = [&](size_t k, bool allowFlat) {
    size_t count = ring.size();
    const Vec2& a = outline[ring[(k + count - 1) % count]];
    const Vec2& b = outline[ring[k]];
    const Vec2& c = outline[ring[(k + 1) % count]];
    float turn = Cross2(b - a, c - b);
    // The strict pass wants a clear left turn. The flat pass also accepts straight corners but
    // still refuses a right turn.
    if (allowFlat ? turn < -1e-9f : turn <= 1e-9f) return false;
    for (size_t m = 0; m < count; ++m) {
      const Vec2& p = outline[ring[m]];
      // Compared by value, so another point at the same place as a corner does not block the ear.
      if (p == a || p == b || p == c) continue;
      if (InsideOrOn(p, a, b, c)) return false;
    }
    return true;
  };

  while (ring.size() > 3) {
    size_t count = ring.size();
    // The value count stands for no ear found; it also stops both searches at the first hit and
    // skips the second one after a hit in the first.
    size_t ear = count;
    for (size_t k = 0; k < count && ear == count; ++k) {
      if (isEar(k, false)) ear = k;
    }
    // Collinear runs leave only flat ears; a self-crossing outline may leave none at all.
    for (size_t k = 0; k < count && ear == count; ++k) {
      if (isEar(k, true)) ear = k;
    }
    if (ear == count) {
      Log::Warning("mesh builder: outline crosses itself; its cap may look wrong");
      // Clipping some corner anyway shortens the ring, so the loop ends for any input.
      ear = 0;
    }
    // Cuts off the ear's corner and keeps its neighbours. For a unit square this gives (3,0,1) and
    // leaves 1, 2, 3 as the last triangle; n points make n - 2 triangles.
    out.insert(out.end(), {ring[(ear + count - 1) % count], ring[ear], ring[(ear + 1) % count]});
    ring.erase(ring.begin() + std::ptrdiff_t(ear));
  }
  out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace engine::MeshBuilder
