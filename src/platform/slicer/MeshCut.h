#pragma once
// The geometry of a cut: one closed mesh in, two closed meshes out, each with a flat face
// where the plane went through. Pure data, no scene objects: safe on a worker thread (it
// never logs; callers log from what it reports).
#include <cstdint>
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/slicer/SlicePlane.h"

namespace engine::MeshSlicer {

/// Where the mesh ended up.
enum class CutSide {
  None,      // the mesh has no triangles
  Negative,  // wholly on the negative side (or touching the plane from there): no cut
  Positive,  // wholly on the positive side: no cut
  Both,      // cut: both pieces are set
};

struct MeshCut {
  CutSide side = CutSide::None;
  /// The part behind the plane; its cut face looks along +normal.
  std::shared_ptr<Mesh> negative;
  /// The part in front of the plane; its cut face looks along -normal.
  std::shared_ptr<Mesh> positive;
  /// The cut face's sub-mesh in both pieces: the last one. The mesh's own sub-meshes keep
  /// their indices (some may come out empty on one side).
  uint32_t capSubMesh = 0;
  /// False when the mesh was not closed along the cut or a loop of the section could not be
  /// filled cleanly; the pieces are still closed, the face may look wrong.
  bool capClean = true;

  bool Sliced() const { return side == CutSide::Both; }
};

/// Cuts `mesh` along `plane`, given in the mesh's own space (see SlicePlane::ToLocal).
/// Vertices within a hair of the plane count as on it, so a plane along a face or through a
/// row of corners cuts cleanly or not at all. Normals and uvs are carried over where the
/// mesh has them; the cut faces get the plane's normal and uvs spread 0..1 over the face.
/// `minCapSubMesh` puts the cut face at least at that index (a renderer with more material
/// slots than the mesh has sub-meshes keeps its slots lined up).
MeshCut Cut(const Mesh& mesh, const SlicePlane& plane, uint32_t minCapSubMesh = 0);

}  // namespace engine::MeshSlicer
