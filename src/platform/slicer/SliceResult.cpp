/*
 * Weighs the two pieces of the first cut mesh against each other, by live world boxes or by stored
 * volumes, through one shared zero-guarded division.
 */
#include "platform/slicer/SliceResult.h"

#include <limits>

namespace engine {
namespace {

float Ratio(float negative, float positive) {
  // Sizes 6 and 2 give 3, 6 and 0 give infinity, 0 and 0 give 0 instead of NaN.
  if (positive > 0) return negative / positive;
  return negative > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
}

}  // namespace

float WorldBoundsVolume(const MeshRenderer& renderer) {
  const Vec3 size = renderer.WorldBounds().Size();
  return size.x * size.y * size.z;
}

float SliceResult::BoundsVolumeRatio() const {
  if (meshItems.empty()) return 0;
  const SlicedMesh& first = meshItems.front();
  const MeshRenderer* negative = first.negativeRenderer.Get();
  if (!negative) return 0;
  const MeshRenderer* positive = first.positiveRenderer.Get();
  // A lost positive renderer counts as zero volume, so a flat negative box then gives 0, not
  // infinity.
  return Ratio(WorldBoundsVolume(*negative), positive ? WorldBoundsVolume(*positive) : 0.0f);
}

float SliceResult::MeshVolumeRatio() const {
  if (meshItems.empty()) return 0;
  return Ratio(meshItems.front().negativeVolume, meshItems.front().positiveVolume);
}

}  // namespace engine
