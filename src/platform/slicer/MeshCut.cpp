#include "platform/slicer/MeshCut.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/slicer/CapTriangulator.h"
#include "platform/slicer/SectionLoops.h"

namespace engine::MeshSlicer {
namespace {

// Where the plane meets a mesh edge running from a vertex below to one above. Computed from
// the lower end always, so the two triangles that share the edge get the very same point.
struct EdgePoint {
  uint32_t below, above;
  float t;       // 0 at `below`, 1 at `above`
  bool snapped;  // `above` lies on the plane: the point is that vertex
  Vec3 position;
};

// One side's vertex streams and triangles, filled triangle by triangle.
class Piece {
 public:
  Piece(const Mesh& source, uint32_t subMeshCount)
      : _source(source),
        _hasNormals(source.Normals().size() == source.VertexCount()),
        _hasUvs(source.Uvs().size() == source.VertexCount()),
        _fromSource(source.VertexCount(), kNone),
        _subMeshes(subMeshCount) {}

  uint32_t Original(uint32_t i) {
    uint32_t& slot = _fromSource[i];
    if (slot == kNone) {
      slot = Push(_source.Vertices()[i], _hasNormals ? _source.Normals()[i] : Vec3(0),
                  _hasUvs ? _source.Uvs()[i] : Vec2(0));
    }
    return slot;
  }

  uint32_t Cut(const EdgePoint& p) {
    if (p.snapped) return Original(p.above);
    const uint64_t key = (uint64_t(p.below) << 32) | p.above;
    auto [it, inserted] = _cutVertices.try_emplace(key, 0);
    if (inserted) {
      Vec3 normal(0);
      if (_hasNormals) {
        normal = glm::mix(_source.Normals()[p.below], _source.Normals()[p.above], p.t);
        const float length = glm::length(normal);
        normal = length > 1e-12f ? normal / length : _source.Normals()[p.below];
      }
      const Vec2 uv =
          _hasUvs ? glm::mix(_source.Uvs()[p.below], _source.Uvs()[p.above], p.t) : Vec2(0);
      it->second = Push(p.position, normal, uv);
    }
    return it->second;
  }

  uint32_t CapVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    return Push(position, normal, uv);
  }

  // A triangle squeezed to a line by a corner on the plane has nothing to draw; its edges
  // cancel out, so dropping it keeps the piece closed.
  void Triangle(uint32_t subMesh, uint32_t a, uint32_t b, uint32_t c) {
    if (_positions[a] == _positions[b] || _positions[b] == _positions[c] ||
        _positions[c] == _positions[a]) {
      return;
    }
    _subMeshes[subMesh].insert(_subMeshes[subMesh].end(), {a, b, c});
    ++_triangles;
  }

  size_t TriangleCount() const { return _triangles; }

  std::shared_ptr<Mesh> Finish() {
    auto mesh = std::make_shared<Mesh>(_source.Name());
    mesh->SetVertices(std::move(_positions));
    if (_hasNormals) mesh->SetNormals(std::move(_normals));
    if (_hasUvs) mesh->SetUvs(std::move(_uvs));
    mesh->SetTriangles(_subMeshes);
    return mesh;
  }

 private:
  uint32_t Push(const Vec3& p, const Vec3& n, const Vec2& uv) {
    _positions.push_back(p);
    if (_hasNormals) _normals.push_back(n);
    if (_hasUvs) _uvs.push_back(uv);
    return static_cast<uint32_t>(_positions.size() - 1);
  }

  const Mesh& _source;
  bool _hasNormals;
  bool _hasUvs;
  std::vector<uint32_t> _fromSource;
  std::unordered_map<uint64_t, uint32_t> _cutVertices;
  std::vector<Vec3> _positions;
  std::vector<Vec3> _normals;
  std::vector<Vec2> _uvs;
  std::vector<std::vector<uint32_t>> _subMeshes;
  size_t _triangles = 0;
};

}  // namespace

MeshCut Cut(const Mesh& mesh, const SlicePlane& rawPlane, uint32_t minCapSubMesh) {
  MeshCut result;
  if (mesh.TriangleCount() == 0 || !rawPlane.IsValid()) return result;
  const SlicePlane plane = rawPlane.Normalized();
  const auto& vertices = mesh.Vertices();
  const auto& indices = mesh.Indices();

  // "On the plane" is relative to the mesh's size, and never finer than the welding that
  // closed-surface checks use, so a cut never leaves a sliver thinner than that.
  const float scale = glm::length(mesh.Bounds().Size());
  const float onPlane = std::max(1e-5f * scale, 2e-5f);

  std::vector<float> distance(vertices.size());
  bool anyBelow = false, anyAbove = false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    distance[i] = plane.SignedDistance(vertices[i]);
    anyBelow |= distance[i] < -onPlane;
    anyAbove |= distance[i] > onPlane;
  }
  if (!anyBelow || !anyAbove) {
    result.side = anyAbove ? CutSide::Positive : CutSide::Negative;
    return result;
  }
  // On-plane vertices go with the positive side: every triangle is then either whole on one
  // side or split with its lone corner strictly away from the plane.
  auto below = [&](uint32_t i) { return distance[i] < -onPlane; };

  // Cut points closer together than that are one point (thin triangles fanning out of a
  // corner near the plane), and so is a cut point next to a vertex on the plane; the
  // triangles they would squeeze are dropped. Vertices on the plane go in first, so they
  // never move.
  PointWelder welder(onPlane);
  std::vector<Vec3> welded;
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (std::fabs(distance[i]) <= onPlane) welder.Add(vertices[i], welded);
  }
  auto edgePoint = [&](uint32_t i, uint32_t j) {
    const uint32_t lo = below(i) ? i : j;
    const uint32_t hi = lo == i ? j : i;
    EdgePoint p{lo, hi, 1, false, vertices[hi]};
    if (distance[hi] <= onPlane) {
      p.snapped = true;
      return p;
    }
    p.t = distance[lo] / (distance[lo] - distance[hi]);
    p.position = welded[welder.Add(vertices[lo] + (vertices[hi] - vertices[lo]) * p.t, welded)];
    return p;
  };

  result.capSubMesh = std::max(static_cast<uint32_t>(mesh.SubMeshCount()), minCapSubMesh);
  Piece negative(mesh, result.capSubMesh + 1);
  Piece positive(mesh, result.capSubMesh + 1);
  std::vector<SectionEdge> section;  // directed for the negative piece's face

  const auto& subMeshes = mesh.SubMeshes();
  for (uint32_t s = 0; s < subMeshes.size(); ++s) {
    const uint32_t end = subMeshes[s].indexStart + subMeshes[s].indexCount;
    for (uint32_t t = subMeshes[s].indexStart; t + 3 <= end && t + 3 <= indices.size(); t += 3) {
      const uint32_t v[3] = {indices[t], indices[t + 1], indices[t + 2]};
      const int belowCount = int(below(v[0])) + int(below(v[1])) + int(below(v[2]));
      if (belowCount == 3 || belowCount == 0) {
        Piece& whole = belowCount == 3 ? negative : positive;
        whole.Triangle(s, whole.Original(v[0]), whole.Original(v[1]), whole.Original(v[2]));
        continue;
      }
      // The corner alone on its side, then the other two in winding order.
      int lone = 0;
      for (int k = 0; k < 3; ++k) {
        if ((belowCount == 1) == below(v[k])) lone = k;
      }
      const uint32_t l = v[lone], m1 = v[(lone + 1) % 3], m2 = v[(lone + 2) % 3];
      const EdgePoint p = edgePoint(l, m1);
      const EdgePoint q = edgePoint(l, m2);
      const bool loneBelow = belowCount == 1;
      Piece& loneSide = loneBelow ? negative : positive;
      Piece& pairSide = loneBelow ? positive : negative;
      loneSide.Triangle(s, loneSide.Original(l), loneSide.Cut(p), loneSide.Cut(q));
      const uint32_t pp = pairSide.Cut(p), qq = pairSide.Cut(q);
      pairSide.Triangle(s, pp, pairSide.Original(m1), pairSide.Original(m2));
      pairSide.Triangle(s, pp, pairSide.Original(m2), qq);
      // The lone side's triangle ends in the edge p -> q; its cut face runs the other way.
      if (loneBelow) {
        section.push_back({q.position, p.position});
      } else {
        section.push_back({p.position, q.position});
      }
    }
  }
  if (negative.TriangleCount() == 0 || positive.TriangleCount() == 0) {
    result.side = negative.TriangleCount() > 0 ? CutSide::Negative : CutSide::Positive;
    return result;
  }

  const PlaneBasis basis = PlaneBasis::Around(plane.point, plane.normal);
  const Section loops = TraceSection(section, basis, onPlane * 0.05f);
  const CapFill fill = FillSection(loops.flat, loops.loops);
  result.capClean = loops.complete && fill.clean;

  // Planar uvs over the face's box; seen from the positive piece the face is mirrored, so
  // its u runs the other way and the texture reads the same from outside.
  Vec2 lo(1e30f), hi(-1e30f);
  for (const auto& loop : loops.loops) {
    for (uint32_t id : loop) {
      lo = glm::min(lo, loops.flat[id]);
      hi = glm::max(hi, loops.flat[id]);
    }
  }
  const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
  std::vector<uint32_t> negativeCap(loops.points.size(), kNone);
  std::vector<uint32_t> positiveCap(loops.points.size(), kNone);
  for (const auto& loop : loops.loops) {
    for (uint32_t id : loop) {
      if (negativeCap[id] != kNone) continue;
      const Vec2 uv = (loops.flat[id] - lo) / span;
      negativeCap[id] = negative.CapVertex(loops.points[id], plane.normal, uv);
      positiveCap[id] = positive.CapVertex(loops.points[id], -plane.normal, {1 - uv.x, uv.y});
    }
  }
  const auto& tris = fill.triangles;
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    negative.Triangle(result.capSubMesh, negativeCap[tris[t]], negativeCap[tris[t + 1]],
                      negativeCap[tris[t + 2]]);
    positive.Triangle(result.capSubMesh, positiveCap[tris[t]], positiveCap[tris[t + 2]],
                      positiveCap[tris[t + 1]]);
  }

  result.side = CutSide::Both;
  result.negative = negative.Finish();
  result.positive = positive.Finish();
  return result;
}

}  // namespace engine::MeshSlicer
