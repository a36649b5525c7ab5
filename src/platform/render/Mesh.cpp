/*
 * Holds triangle geometry, checks it as it is set, and derives bounds, normals, volume and
 * watertightness from it. Vertices come first, because normals, uvs and triangles are checked
 * against the current vertex count. Setters keep each index below that count, so the calculations
 * read vertices without checking again. Accepted changes bump the version through Touch().
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/Log.h"

namespace engine {
namespace {

bool IndicesFit(const std::vector<uint32_t>& indices, size_t vertexCount) {
  return std::all_of(indices.begin(), indices.end(),
                     [vertexCount](uint32_t i) { return i < vertexCount; });
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> vertices) {
  _vertices = std::move(vertices);
  // Only the length is compared: new positions of the same count keep the old normals, which the
  // caller must recalculate if the shape changed.
  if (_normals.size() != _vertices.size()) _normals.clear();
  if (_uvs.size() != _vertices.size()) _uvs.clear();
  // Going from 4 vertices to 3 while a triangle uses index 3 would read past the end, so all
  // triangles go, along with their ranges.
  if (!IndicesFit(_indices, _vertices.size())) {
    Log::Warning("mesh '" + _name +
                 "': new vertices no longer cover its triangles; triangles cleared");
    _indices.clear();
    _subMeshes.clear();
  }
  RecalculateBounds();
  Touch();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
  if (normals.size() != _vertices.size()) {
    Log::Warning("mesh '" + _name + "': normal count differs from the vertex count; ignored");
    return;
  }
  _normals = std::move(normals);
  Touch();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
  if (uvs.size() != _vertices.size()) {
    Log::Warning("mesh '" + _name + "': uv count differs from the vertex count; ignored");
    return;
  }
  _uvs = std::move(uvs);
  Touch();
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices) {
  if (indices.size() % 3 != 0 || !IndicesFit(indices, _vertices.size())) {
    Log::Warning("mesh '" + _name +
                 "': triangles rejected (length not a multiple of 3 or an "
                 "index past the vertices)");
    return false;
  }
  _subMeshes.clear();
  // An empty list is accepted and leaves no sub-mesh at all.
  if (!indices.empty()) _subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
  _indices = std::move(indices);
  Touch();
  return true;
}

bool Mesh::SetTriangles(const std::vector<std::vector<uint32_t>>& perSubMesh) {
  // Built in locals and moved in at the end, so a bad later part leaves the old triangles whole.
  std::vector<uint32_t> all;
  std::vector<SubMesh> ranges;
  for (const auto& part : perSubMesh) {
    if (part.size() % 3 != 0 || !IndicesFit(part, _vertices.size())) {
      Log::Warning("mesh '" + _name +
                   "': sub-mesh triangles rejected (length not a multiple "
                   "of 3 or an index past the vertices)");
      return false;
    }
    // Parts of 6 and 3 indices give ranges {0, 6} and {6, 3}. An empty part still gets a range of
    // count 0, so later parts keep their material slot. The indices count from the mesh's first
    // vertex, not from the part's.
    ranges.push_back({static_cast<uint32_t>(all.size()), static_cast<uint32_t>(part.size())});
    all.insert(all.end(), part.begin(), part.end());
  }
  _indices = std::move(all);
  _subMeshes = std::move(ranges);
  Touch();
  return true;
}

// Does not bump the version itself; SetVertices() does so after calling it.
void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = {};
    return;
  }
  // Starts from a real vertex: starting from zero would stretch the box to the origin for a mesh
  // that lies away from it.
  Vec3 lo = _vertices[0];
  Vec3 hi = _vertices[0];
  for (const Vec3& v : _vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  _bounds = engine::Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  std::vector<Vec3> normals(_vertices.size(), Vec3(0));
  for (size_t t = 0; t + 2 < _indices.size(); t += 3) {
    uint32_t a = _indices[t], b = _indices[t + 1], c = _indices[t + 2];
    // Unnormalised: larger faces weigh more.
    Vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& n : normals) {
    float length = glm::length(n);
    // A vertex used by no triangle, or whose faces cancel out, has a sum near zero; it gets
    // straight up instead of a division by zero.
    n = length > 1e-12f ? n / length : Vec3(0, 1, 0);
  }
  _normals = std::move(normals);
  Touch();
}

void Mesh::Clear() {
  _vertices.clear();
  _normals.clear();
  _uvs.clear();
  _indices.clear();
  _subMeshes.clear();
  _bounds = {};
  // The version goes on rising instead of restarting, so an emptied mesh still differs from a copy
  // made earlier. The name stays.
  Touch();
}

float Mesh::SignedVolume() const {
  // Sum of the tetrahedra from the origin to each triangle.
  double volume = 0;
  for (size_t t = 0; t + 2 < _indices.size(); t += 3) {
    glm::dvec3 a(_vertices[_indices[t]]);
    glm::dvec3 b(_vertices[_indices[t + 1]]);
    glm::dvec3 c(_vertices[_indices[t + 2]]);
    // Each term is six times a tetrahedron's signed volume, hence the division at the end: corners
    // (1,0,0), (0,1,0), (0,0,1) add 1, which is 1/6. Reversed winding flips the sign.
    volume += glm::dot(a, glm::cross(b, c));
  }
  return static_cast<float>(volume / 6.0);
}

bool Mesh::IsClosed() const {
  if (_indices.empty()) return false;
  // Weld split vertices (hard edges, uv seams) by position on a fine grid.
  std::vector<uint32_t> weld(_vertices.size());
  std::map<std::array<int64_t, 3>, uint32_t> byPosition;
  // Cells are 0.00001 units wide: 0.5 becomes 50000. Rounding makes the cells, so two very close
  // points on either side of a boundary stay separate.
  auto quantise = [](float v) { return static_cast<int64_t>(std::llround(double(v) * 1e5)); };
  for (size_t i = 0; i < _vertices.size(); ++i) {
    const Vec3& p = _vertices[i];
    std::array<int64_t, 3> key{quantise(p.x), quantise(p.y), quantise(p.z)};
    // try_emplace keeps the first index seen at a position, so later vertices there map to that
    // one.
    weld[i] = byPosition.try_emplace(key, static_cast<uint32_t>(i)).first->second;
  }
  std::unordered_map<uint64_t, int> directed;
  for (size_t t = 0; t + 2 < _indices.size(); t += 3) {
    uint32_t v[3] = {weld[_indices[t]], weld[_indices[t + 1]], weld[_indices[t + 2]]};
    for (int e = 0; e < 3; ++e) {
      uint32_t from = v[e], to = v[(e + 1) % 3];
      if (from == to) return false;  // a degenerate triangle has no outside
      // The key packs `from` into the high half and `to` into the low. A second use of the same
      // direction means a doubled face, a flipped neighbour or more than two faces on the edge.
      if (++directed[(uint64_t(from) << 32) | to] > 1) return false;
    }
  }
  for (const auto& [edge, count] : directed) {
    // Swaps the halves, turning the edge 2 to 5 into 5 to 2. If no triangle runs that way, the
    // edge borders a hole.
    uint64_t reverse = (edge << 32) | (edge >> 32);
    if (directed.find(reverse) == directed.end()) return false;
  }
  return true;
}

}  // namespace engine
