#include "platform/slicer/SectionLoops.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/BitCast.h"

namespace engine::MeshSlicer {
namespace {

uint64_t EdgeKey(uint32_t from, uint32_t to) { return (uint64_t(from) << 32) | to; }

// Counter-clockwise angle in [0, 2 pi) from a to b.
double TurnAngle(const Vec2& a, const Vec2& b) {
  double angle =
      std::atan2(double(a.x) * b.y - double(a.y) * b.x, double(a.x) * b.x + double(a.y) * b.y);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

}  // namespace

// Cells several tolerances wide: the box around a point mostly stays in one or two cells.
PointWelder::PointWelder(float tolerance)
    : _cell(std::max(8 * tolerance, 1e-12f)), _tolerance(tolerance) {}

uint32_t PointWelder::Add(const Vec3& p, std::vector<Vec3>& points) {
  // The same point always welds the same way, even after points added since would have
  // caught it first: both triangles along an edge must land on one corner.
  auto [known, isNew] = _seen.try_emplace(ExactKey(p), 0);
  if (!isNew) return known->second;
  known->second = Weld(p, points);
  return known->second;
}

PointWelder::ExactPosition PointWelder::ExactKey(const Vec3& p) {
  return {BitCast<uint32_t>(p.x + 0.0f), BitCast<uint32_t>(p.y + 0.0f),
          BitCast<uint32_t>(p.z + 0.0f)};  // + 0 turns -0 into 0
}

uint32_t PointWelder::Weld(const Vec3& p, std::vector<Vec3>& points) {
  // Every cell the box of the tolerance around p touches.
  const Vec3 lo = p - Vec3(_tolerance), hi = p + Vec3(_tolerance);
  for (int64_t x = CellOf(lo.x); x <= CellOf(hi.x); ++x) {
    for (int64_t y = CellOf(lo.y); y <= CellOf(hi.y); ++y) {
      for (int64_t z = CellOf(lo.z); z <= CellOf(hi.z); ++z) {
        auto it = _heads.find(CellKey(x, y, z));
        if (it == _heads.end()) continue;
        for (uint32_t i = it->second; i != kNone; i = _next[i]) {
          if (glm::length(points[i] - p) <= _tolerance) return i;
        }
      }
    }
  }
  const uint32_t index = static_cast<uint32_t>(points.size());
  points.push_back(p);
  auto [it, inserted] = _heads.try_emplace(CellKey(CellOf(p.x), CellOf(p.y), CellOf(p.z)), index);
  _next.push_back(inserted ? kNone : it->second);
  it->second = index;
  return index;
}

int64_t PointWelder::CellOf(float value) const {
  return static_cast<int64_t>(std::floor(value / _cell));
}

uint64_t PointWelder::CellKey(int64_t x, int64_t y, int64_t z) {
  // Three 21-bit fields: cells that share a key only cost an extra distance test.
  auto bits = [](int64_t v) { return uint64_t(v) & 0x1FFFFF; };
  return bits(x) | (bits(y) << 21) | (bits(z) << 42);
}

PlaneBasis PlaneBasis::Around(const Vec3& origin, const Vec3& normal) {
  const Vec3 n = glm::normalize(normal);
  const Vec3 helper = std::fabs(n.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  PlaneBasis basis;
  basis.origin = origin;
  basis.u = glm::normalize(glm::cross(helper, n));
  basis.v = glm::cross(n, basis.u);
  return basis;
}

double LoopArea2(const std::vector<Vec2>& flat, const std::vector<uint32_t>& loop) {
  double twice = 0;
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vec2& a = flat[loop[i]];
    const Vec2& b = flat[loop[(i + 1) % loop.size()]];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return twice;
}

Section TraceSection(const std::vector<SectionEdge>& edges, const PlaneBasis& basis,
                     float weldTolerance) {
  Section section;
  PointWelder welder(weldTolerance);

  // Weld, drop zero-length edges, and let an edge and its reverse cancel: a surface that
  // folds onto the plane from one side gives both and no area.
  struct Edge {
    uint32_t from, to;
    bool live;
  };
  std::vector<Edge> kept;
  kept.reserve(edges.size());
  for (const SectionEdge& e : edges) {
    const uint32_t a = welder.Add(e.from, section.points);
    const uint32_t b = welder.Add(e.to, section.points);
    if (a != b) kept.push_back({a, b, true});
  }
  {
    // Sorted by the undirected edge, each run pairs off forward against backward copies.
    std::vector<uint32_t> order(kept.size());
    for (uint32_t k = 0; k < order.size(); ++k) order[k] = k;
    auto undirected = [&](uint32_t k) {
      return EdgeKey(std::min(kept[k].from, kept[k].to), std::max(kept[k].from, kept[k].to));
    };
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
      return undirected(x) != undirected(y) ? undirected(x) < undirected(y) : x < y;
    });
    for (size_t run = 0; run < order.size();) {
      size_t end = run;
      while (end < order.size() && undirected(order[end]) == undirected(order[run])) ++end;
      const uint32_t from = kept[order[run]].from;
      size_t forward = 0, backward = 0;
      for (size_t k = run; k < end; ++k) ++(kept[order[k]].from == from ? forward : backward);
      const size_t cancel = std::min(forward, backward);
      size_t forwardCancelled = 0, backwardCancelled = 0;
      for (size_t k = run; k < end; ++k) {
        Edge& e = kept[order[k]];
        size_t& cancelled = e.from == from ? forwardCancelled : backwardCancelled;
        if (cancelled < cancel) {
          e.live = false;
          ++cancelled;
        }
      }
      run = end;
    }
  }
  section.flat.reserve(section.points.size());
  for (const Vec3& p : section.points) section.flat.push_back(basis.Flatten(p));

  // Outgoing edges per corner.
  const size_t corners = section.points.size();
  std::vector<uint32_t> firstOut(corners + 1, 0);
  std::vector<int> balance(corners, 0);  // out minus in
  for (const Edge& e : kept) {
    if (!e.live) continue;
    ++firstOut[e.from + 1];
    ++balance[e.from];
    --balance[e.to];
  }
  for (size_t i = 0; i < corners; ++i) firstOut[i + 1] += firstOut[i];
  std::vector<uint32_t> outEdges(firstOut[corners]);
  {
    std::vector<uint32_t> fill(firstOut.begin(), firstOut.end() - 1);
    for (uint32_t k = 0; k < kept.size(); ++k) {
      if (kept[k].live) outEdges[fill[kept[k].from]++] = k;
    }
  }
  std::vector<bool> used(kept.size(), false);

  auto nextEdge = [&](uint32_t corner, const Vec2& incoming) {
    // Of several ways on, the sharpest left turn keeps loops that touch at a corner apart.
    uint32_t best = kNone;
    double bestAngle = -1;
    const Vec2 back = -incoming;
    for (uint32_t k = firstOut[corner]; k < firstOut[corner + 1]; ++k) {
      const uint32_t e = outEdges[k];
      if (used[e]) continue;
      const Vec2 out = section.flat[kept[e].to] - section.flat[corner];
      const double angle = TurnAngle(back, out);
      if (best == kNone || angle > bestAngle) {
        best = e;
        bestAngle = angle;
      }
    }
    return best;
  };

  std::vector<std::vector<uint32_t>> chains;  // traced paths that did not close
  auto trace = [&](uint32_t startEdge) {
    std::vector<uint32_t> loop{kept[startEdge].from};
    used[startEdge] = true;
    const uint32_t start = kept[startEdge].from;
    uint32_t corner = kept[startEdge].to;
    Vec2 incoming = section.flat[corner] - section.flat[start];
    while (corner != start) {
      loop.push_back(corner);
      const uint32_t e = nextEdge(corner, incoming);
      if (e == kNone) {
        chains.push_back(std::move(loop));
        return;
      }
      used[e] = true;
      incoming = section.flat[kept[e].to] - section.flat[corner];
      corner = kept[e].to;
    }
    section.loops.push_back(std::move(loop));
  };
  // Open chains are traced from their real starts first, so each comes out whole.
  for (uint32_t k = 0; k < kept.size(); ++k) {
    if (kept[k].live && !used[k] && balance[kept[k].from] > 0) trace(k);
  }
  for (uint32_t k = 0; k < kept.size(); ++k) {
    if (kept[k].live && !used[k]) trace(k);
  }

  // A mesh with holes in its surface leaves chains: join each end to the nearest chain start
  // (its own start included) so the face still closes.
  if (!chains.empty()) section.complete = false;
  while (!chains.empty()) {
    std::vector<uint32_t> chain = std::move(chains.back());
    chains.pop_back();
    for (;;) {
      const Vec3& end = section.points[chain.back()];
      float bestDistance = glm::length(section.points[chain.front()] - end);
      size_t best = chains.size();
      for (size_t c = 0; c < chains.size(); ++c) {
        const float d = glm::length(section.points[chains[c].front()] - end);
        if (d < bestDistance) {
          bestDistance = d;
          best = c;
        }
      }
      if (best == chains.size()) break;
      chain.insert(chain.end(), chains[best].begin(), chains[best].end());
      chains.erase(chains.begin() + std::ptrdiff_t(best));
    }
    section.loops.push_back(std::move(chain));
  }

  // Even a loop with next to no area borders the surface and must be filled to close it.
  std::erase_if(section.loops, [](const std::vector<uint32_t>& loop) { return loop.size() < 3; });
  return section;
}

}  // namespace engine::MeshSlicer
