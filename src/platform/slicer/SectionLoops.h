#pragma once
// Where a cut meets the surface: the loose edges found triangle by triangle, welded into the
// closed loops that outline the cut face. Runs on the slicer's worker thread: it never logs,
// it reports trouble in `complete` instead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"

namespace engine::MeshSlicer {

// A vertex index that names no vertex.
inline constexpr uint32_t kNone = UINT32_MAX;

/// Points closer than the tolerance become one: the first of them. A grid of cells, each
/// point looked up in every cell its tolerance reaches, so a pair split by a cell border still
/// welds. A point given again welds to the same point as the first time.
class PointWelder {
 public:
  explicit PointWelder(float tolerance);
  /// Index in `points` of the point `p` welds to; a new point is appended when none is near.
  /// Always pass the same vector.
  uint32_t Add(const Vec3& p, std::vector<Vec3>& points);

 private:
  struct ExactPosition {
    uint32_t x, y, z;
    friend bool operator==(const ExactPosition&, const ExactPosition&) = default;
  };
  struct ExactHash {
    size_t operator()(const ExactPosition& p) const {
      return std::hash<uint64_t>{}((uint64_t(p.x) << 32 | p.y) ^
                                   (uint64_t(p.z) * 0x9E3779B97F4A7C15ull));
    }
  };
  static ExactPosition ExactKey(const Vec3& p);
  uint32_t Weld(const Vec3& p, std::vector<Vec3>& points);
  int64_t CellOf(float value) const;
  static uint64_t CellKey(int64_t x, int64_t y, int64_t z);

  float _cell;
  float _tolerance;
  std::unordered_map<uint64_t, uint32_t> _heads;  // cell -> last point in it
  std::vector<uint32_t> _next;                    // point -> previous point in its cell
  std::unordered_map<ExactPosition, uint32_t, ExactHash> _seen;
};

/// One edge of the cut face, directed so that the face lies on its left, seen from the side
/// the face looks at (the basis below has cross(u, v) pointing there).
struct SectionEdge {
  Vec3 from;
  Vec3 to;
};

/// The plane's own 2D frame: flat = (dot(p - origin, u), dot(p - origin, v)).
struct PlaneBasis {
  Vec3 origin{0};
  Vec3 u{1, 0, 0};
  Vec3 v{0, 1, 0};

  /// A frame on the plane with cross(u, v) = normal (unit length).
  static PlaneBasis Around(const Vec3& origin, const Vec3& normal);
  Vec2 Flatten(const Vec3& p) const {
    const Vec3 d = p - origin;
    return {glm::dot(d, u), glm::dot(d, v)};
  }
};

struct Section {
  std::vector<Vec3> points;  // welded corners
  std::vector<Vec2> flat;    // the same corners in the plane's frame
  /// Closed loops of corner indices (the last joins the first). Outlines run counter-
  /// clockwise in the plane's frame, holes clockwise.
  std::vector<std::vector<uint32_t>> loops;
  /// False when some edges did not close up (an open mesh) and were joined by straight lines.
  bool complete = true;
};

/// Welds edge ends closer than `weldTolerance`, drops edges that cancel out (a surface that
/// only touches the plane) and traces the loops.
Section TraceSection(const std::vector<SectionEdge>& edges, const PlaneBasis& basis,
                     float weldTolerance);

/// Twice the signed area of a loop, positive when it runs counter-clockwise.
double LoopArea2(const std::vector<Vec2>& flat, const std::vector<uint32_t>& loop);

}  // namespace engine::MeshSlicer
