#pragma once
// What a cut hands back to whoever asked for it: the two objects and, per mesh that was cut,
// its renderer on each side with the sizes the kept-or-lost decision needs.
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slicer/SlicePlane.h"

namespace engine {

struct SlicedMesh {
  Ref<MeshFilter> negativeFilter;
  Ref<MeshFilter> positiveFilter;
  /// Empty when the mesh's object draws it with no renderer.
  Ref<MeshRenderer> negativeRenderer;
  Ref<MeshRenderer> positiveRenderer;
  /// World volume each piece encloses (from its mesh), as of the cut.
  float negativeVolume = 0;
  float positiveVolume = 0;
  /// How far each piece reaches away from the plane, in world units along the normal.
  float negativeHeight = 0;
  float positiveHeight = 0;
};

struct SliceResult {
  /// False: the plane missed, the meshes changed while the cut was worked out, or there was
  /// nothing to cut. Then only `negativeObject`, `sliceId` and `plane` are set.
  bool sliced = false;
  int sliceId = 0;
  SlicePlane plane;  // world space, as asked
  /// The object that was cut: it keeps its place, its components and the part behind the plane.
  Ref<GameObject> negativeObject;
  /// The new piece in front of the plane: a copy of the object with its own shape.
  Ref<GameObject> positiveObject;
  std::vector<SlicedMesh> meshItems;

  /// Volume of the first item's negative renderer's world box over its positive one's, at
  /// the moment of asking: the test that decides which piece a hazard keeps. +infinity when
  /// the positive box is flat or gone, 0 without a first item or a negative renderer.
  float BoundsVolumeRatio() const;
  /// The same with the volumes the two meshes enclose.
  float MeshVolumeRatio() const;
};

/// Volume of the world bounding box of what `renderer` draws.
float WorldBoundsVolume(const MeshRenderer& renderer);

}  // namespace engine
