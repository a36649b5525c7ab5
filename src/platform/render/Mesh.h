#pragma once
// Triangle mesh in local space, shared between renderers through std::shared_ptr.
//
// Winding: for a triangle (a, b, c), cross(b - a, c - a) points out of the solid, so a closed
// mesh has a positive SignedVolume(). Drawn through left-handed (orientation-keeping) view and
// projection matrices, a front face therefore runs clockwise on screen, as in the usual
// left-handed engines; a backend that mirrors Z to reach right-handed matrices sees it
// counter-clockwise instead, and sets its front-face rule to match.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Math.h"

namespace engine {

/// A run of the index buffer drawn with one material slot.
struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;  // a multiple of 3
};

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  const std::vector<Vec3>& Vertices() const { return _vertices; }
  const std::vector<Vec3>& Normals() const { return _normals; }
  const std::vector<Vec2>& Uvs() const { return _uvs; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  size_t VertexCount() const { return _vertices.size(); }
  size_t TriangleCount() const { return _indices.size() / 3; }

  /// Replaces the positions. Normals and uvs of another length are dropped (and normals are
  /// to be recalculated or set again); bounds follow the new positions.
  void SetVertices(std::vector<Vec3> vertices);
  /// Normals and uvs must match the vertex count; a mismatch is logged and ignored.
  void SetNormals(std::vector<Vec3> normals);
  void SetUvs(std::vector<Vec2> uvs);
  /// The whole index buffer as one sub-mesh. Indices past the vertex count or a length that
  /// is no multiple of 3 are logged and rejected (the mesh keeps its old triangles).
  bool SetTriangles(std::vector<uint32_t> indices);
  /// Index buffer split into consecutive sub-meshes, one per material slot.
  bool SetTriangles(const std::vector<std::vector<uint32_t>>& perSubMesh);

  /// One entry per material slot; a mesh with triangles has at least one.
  const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
  size_t SubMeshCount() const { return _subMeshes.size(); }

  /// Local-space box around the vertices, as of the last change or RecalculateBounds.
  const engine::Bounds& Bounds() const { return _bounds; }
  void RecalculateBounds();
  /// Area-weighted face normals per vertex. Vertices split along a hard edge stay hard.
  void RecalculateNormals();
  void Clear();

  /// Volume enclosed by the triangles; positive for a closed mesh with outward winding.
  float SignedVolume() const;
  /// True when every edge of every triangle (vertices welded by position) is met once in each
  /// direction: the surface is watertight and wound the same way throughout.
  bool IsClosed() const;

  /// Bumps on every change, so a GPU copy knows when to upload again.
  uint64_t Version() const { return _version; }

 private:
  void Touch() { ++_version; }

  std::string _name;
  std::vector<Vec3> _vertices;
  std::vector<Vec3> _normals;
  std::vector<Vec2> _uvs;
  std::vector<uint32_t> _indices;
  std::vector<SubMesh> _subMeshes;
  engine::Bounds _bounds;
  uint64_t _version = 1;
};

}  // namespace engine
