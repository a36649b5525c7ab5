#include "platform/slicer/CapTriangulator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/slicer/SectionLoops.h"

namespace engine::MeshSlicer {
namespace {

double Cross(const Vec2& a, const Vec2& b) { return double(a.x) * b.y - double(a.y) * b.x; }

struct Tolerances {
  double area;    // for turns and side tests: lengths squared
  double flat;    // a turn this small either way is a straight run (float noise on a line)
  double length;  // for points on a segment
};

bool InsideOrOn(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c, double eps) {
  return Cross(b - a, p - a) >= -eps && Cross(c - b, p - b) >= -eps && Cross(a - c, p - c) >= -eps;
}

bool PointInLoop(const std::vector<Vec2>& points, const std::vector<uint32_t>& loop,
                 const Vec2& p) {
  bool inside = false;
  for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const Vec2& a = points[loop[i]];
    const Vec2& b = points[loop[j]];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Ear clipping on a counter-clockwise ring that may visit a corner twice (hole bridges).
// Strict ears first, then flat ones (runs of points on a line); a ring that still offers no
// ear (it crosses itself) has one forced off. Whatever is clipped, the triangles always close
// the ring exactly, so the piece stays closed; only the face's look can suffer.
bool EarClip(const std::vector<Vec2>& points, const std::vector<uint32_t>& ring,
             const Tolerances& tol, std::vector<uint32_t>& out) {
  const size_t n = ring.size();
  if (n < 3) return n == 0;
  std::vector<uint32_t> prev(n), next(n);
  for (size_t i = 0; i < n; ++i) {
    prev[i] = uint32_t((i + n - 1) % n);
    next[i] = uint32_t((i + 1) % n);
  }
  bool clean = true;
  auto isEar = [&](uint32_t a, uint32_t b, uint32_t c, int mode) {
    const Vec2& pa = points[ring[a]];
    const Vec2& pb = points[ring[b]];
    const Vec2& pc = points[ring[c]];
    const double turn = Cross(pb - pa, pc - pb);
    if (mode == 0 && turn <= tol.area) return false;
    if (mode == 1 && turn < -tol.flat) return false;
    // A flat ear covers nothing; clipping it only shortens a straight run.
    if (mode == 2 || (mode == 1 && turn <= tol.flat)) return true;
    for (uint32_t k = next[c]; k != a; k = next[k]) {
      const uint32_t id = ring[k];
      if (id == ring[a] || id == ring[b] || id == ring[c]) continue;
      if (InsideOrOn(points[id], pa, pb, pc, tol.area)) return false;
    }
    return true;
  };

  size_t remaining = n;
  uint32_t i = 0;
  size_t sinceClip = 0;
  int mode = 0;
  while (remaining > 3) {
    const uint32_t a = prev[i];
    const uint32_t c = next[i];
    if (isEar(a, i, c, mode)) {
      if (mode == 2) clean = false;
      out.insert(out.end(), {ring[a], ring[i], ring[c]});
      next[a] = c;
      prev[c] = a;
      --remaining;
      i = c;
      sinceClip = 0;
      mode = 0;
      continue;
    }
    i = c;
    if (++sinceClip >= remaining) {
      sinceClip = 0;
      mode = std::min(mode + 1, 2);
    }
  }
  out.insert(out.end(), {ring[prev[i]], ring[i], ring[next[i]]});
  return clean;
}

bool CrossesProperly(const Vec2& m, const Vec2& v, const Vec2& p, const Vec2& q, double eps) {
  const double o1 = Cross(v - m, p - m);
  const double o2 = Cross(v - m, q - m);
  const double o3 = Cross(q - p, m - p);
  const double o4 = Cross(q - p, v - p);
  return ((o1 > eps && o2 < -eps) || (o1 < -eps && o2 > eps)) &&
         ((o3 > eps && o4 < -eps) || (o3 < -eps && o4 > eps));
}

bool OnOpenSegment(const Vec2& w, const Vec2& m, const Vec2& v, double epsLength) {
  const Vec2 d = v - m;
  const double length2 = double(d.x) * d.x + double(d.y) * d.y;
  const double along = double(w.x - m.x) * d.x + double(w.y - m.y) * d.y;
  if (along <= 0 || along >= length2) return false;
  const double off = Cross(d, w - m);
  return off * off <= epsLength * epsLength * length2;
}

// Direction d from corner k of a counter-clockwise ring points into the polygon there.
bool IntoWedge(const std::vector<Vec2>& points, const std::vector<uint32_t>& ring, size_t k,
               const Vec2& d) {
  const size_t n = ring.size();
  const Vec2& v = points[ring[k]];
  const Vec2 toNext = points[ring[(k + 1) % n]] - v;
  const Vec2 toPrev = points[ring[(k + n - 1) % n]] - v;
  if (Cross(toNext, toPrev) >= 0) return Cross(toNext, d) >= 0 && Cross(d, toPrev) >= 0;
  return !(Cross(toPrev, d) > 0 && Cross(d, toNext) > 0);
}

// Splices a hole into the ring through a bridge from the hole's rightmost corner to the
// nearest ring corner it can see, so ear clipping sees one polygon.
bool MergeHole(const std::vector<Vec2>& points, std::vector<uint32_t>& ring,
               const std::vector<uint32_t>& hole,
               const std::vector<const std::vector<uint32_t>*>& unmerged, const Tolerances& tol) {
  size_t m = 0;
  for (size_t i = 1; i < hole.size(); ++i) {
    if (points[hole[i]].x > points[hole[m]].x) m = i;
  }
  const uint32_t idM = hole[m];
  const Vec2 pm = points[idM];

  std::vector<std::pair<double, size_t>> order;
  order.reserve(ring.size());
  for (size_t k = 0; k < ring.size(); ++k) {
    const Vec2 d = points[ring[k]] - pm;
    order.emplace_back(double(d.x) * d.x + double(d.y) * d.y, k);
  }
  std::sort(order.begin(), order.end());

  auto blockedBy = [&](const std::vector<uint32_t>& loop, uint32_t idV) {
    const Vec2& pv = points[idV];
    for (size_t i = 0; i < loop.size(); ++i) {
      const uint32_t p = loop[i];
      const uint32_t q = loop[(i + 1) % loop.size()];
      if (p != idM && p != idV && OnOpenSegment(points[p], pm, pv, tol.length)) return true;
      if (p == idM || p == idV || q == idM || q == idV) continue;
      if (CrossesProperly(pm, pv, points[p], points[q], tol.area)) return true;
    }
    return false;
  };
  auto visible = [&](uint32_t idV) {
    if (blockedBy(ring, idV) || blockedBy(hole, idV)) return false;
    for (const auto* other : unmerged) {
      if (blockedBy(*other, idV)) return false;
    }
    return true;
  };

  size_t chosen = order.front().second;
  bool found = false;
  for (const auto& [distance, k] : order) {
    if (ring[k] == idM) {  // the hole touches the outline at this corner
      chosen = k;
      found = true;
      break;
    }
    if (!IntoWedge(points, ring, k, pm - points[ring[k]])) continue;
    if (!visible(ring[k])) continue;
    chosen = k;
    found = true;
    break;
  }

  std::vector<uint32_t> merged;
  merged.reserve(ring.size() + hole.size() + 2);
  merged.insert(merged.end(), ring.begin(), ring.begin() + std::ptrdiff_t(chosen) + 1);
  const bool touching = ring[chosen] == idM;
  if (!touching) merged.push_back(idM);
  for (size_t i = 1; i < hole.size(); ++i) merged.push_back(hole[(m + i) % hole.size()]);
  if (!touching) merged.push_back(idM);
  merged.push_back(ring[chosen]);
  merged.insert(merged.end(), ring.begin() + std::ptrdiff_t(chosen) + 1, ring.end());
  ring = std::move(merged);
  return found;
}

}  // namespace

CapFill FillSection(const std::vector<Vec2>& points,
                    const std::vector<std::vector<uint32_t>>& loops) {
  CapFill fill;
  if (loops.empty()) return fill;
  Vec2 lo(1e30f), hi(-1e30f);
  for (const auto& loop : loops) {
    for (uint32_t id : loop) {
      lo = glm::min(lo, points[id]);
      hi = glm::max(hi, points[id]);
    }
  }
  const double span = std::max(double(std::max(hi.x - lo.x, hi.y - lo.y)), 1e-9);
  const Tolerances tol{1e-10 * span * span, 1e-6 * span * span, 1e-6 * span};

  std::vector<size_t> outlines, holes;
  std::vector<double> area(loops.size());
  for (size_t i = 0; i < loops.size(); ++i) {
    area[i] = LoopArea2(points, loops[i]);
    if (std::fabs(area[i]) <= tol.flat) {
      // Too thin to tell an outline from a hole (a sliver where the surface grazes the
      // plane): filled on its own, it closes the surface and adds no area.
      EarClip(points, loops[i], tol, fill.triangles);
      continue;
    }
    (area[i] > 0 ? outlines : holes).push_back(i);
  }
  // Each hole belongs to the smallest outline around it.
  std::vector<std::vector<size_t>> holesOf(loops.size());
  for (size_t h : holes) {
    size_t owner = loops.size();
    for (size_t o : outlines) {
      if (!PointInLoop(points, loops[o], points[loops[h][0]])) continue;
      if (owner == loops.size() || area[o] < area[owner]) owner = o;
    }
    if (owner == loops.size()) {
      fill.clean = false;  // a hole in nothing: the mesh is inside out or not closed
      continue;
    }
    holesOf[owner].push_back(h);
  }

  for (size_t o : outlines) {
    std::vector<uint32_t> ring = loops[o];
    std::vector<size_t>& own = holesOf[o];
    auto maxX = [&](size_t h) {
      float x = -1e30f;
      for (uint32_t id : loops[h]) x = std::max(x, points[id].x);
      return x;
    };
    std::sort(own.begin(), own.end(), [&](size_t a, size_t b) { return maxX(a) > maxX(b); });
    std::vector<const std::vector<uint32_t>*> unmerged;
    for (size_t k = 0; k < own.size(); ++k) {
      unmerged.clear();
      for (size_t later = k + 1; later < own.size(); ++later)
        unmerged.push_back(&loops[own[later]]);
      if (!MergeHole(points, ring, loops[own[k]], unmerged, tol)) fill.clean = false;
    }
    if (!EarClip(points, ring, tol, fill.triangles)) fill.clean = false;
  }
  return fill;
}

}  // namespace engine::MeshSlicer
