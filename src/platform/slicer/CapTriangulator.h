#pragma once
// Fills a cut face: outlines with the holes inside them, as triangles. Runs on the slicer's
// worker thread, so it never logs; `clean` tells the caller whether to.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace engine::MeshSlicer {

struct CapFill {
  std::vector<uint32_t> triangles;  // index triples into the points, counter-clockwise
  bool clean = true;                // false: a hole found no outline, or a corner had to be forced
};

/// `loops` index into `points`; counter-clockwise loops are outlines, clockwise loops are
/// holes of the smallest outline around them. Concave outlines and several of them are fine.
CapFill FillSection(const std::vector<Vec2>& points,
                    const std::vector<std::vector<uint32_t>>& loops);

}  // namespace engine::MeshSlicer
