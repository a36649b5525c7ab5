#pragma once
// What one camera draws this frame, worked out on the CPU: the renderers it sees, grouped
// into batches that share a mesh, a sub-mesh and a material, so a batch is one instanced
// draw. Opaque batches are grouped by look to save state changes; transparent ones are drawn
// back to front. Pointers in a plan are good for the frame it was made in only.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderScene.h"

namespace window {

/// The looks the window draws (see gl/ShaderSources.h for what each reads).
enum class SurfaceKind {
  Lit,
  Unlit,
  Candle,
  CandleUpright,
  WallLayer,
  WaxPool,
  Metal,
  Glow,
  SpinBlur,
  Wick,
  Scenery,
  Count
};

/// Candles are drawn many to a batch whatever their own materials: their wax travels with
/// each instance instead of as the batch's uniforms.
bool IsCandle(SurfaceKind kind);

/// One instance of a batch: its model matrix and, for candles, its wax.
struct InstanceData {
  engine::Mat4 model{1};
  uint32_t bands[8] = {};  // the band colours bottom to top, RGBA8 (red in the low byte)
  engine::Vec4 wax{0};     // bands shown, scale, melt, surface grain
};
static_assert(sizeof(InstanceData) == 112, "instance data is packed for the GPU");

/// The look a material's shader name asks for. Unknown names read as Lit, with one log line
/// per name for the life of the process.
SurfaceKind SurfaceKindOf(const std::string& shaderName);

/// The six planes of a view-projection matrix, for culling boxes.
struct Frustum {
  engine::Vec4 planes[6];
  static Frustum FromMatrix(const engine::Mat4& viewProj);
  bool Intersects(const engine::Bounds& worldBox) const;
};

struct DrawBatch {
  /// The sub-mesh of a shadow caster drawn whole, all its sub-meshes in one.
  static constexpr uint32_t kWholeMesh = 0xffffffffu;

  const std::shared_ptr<engine::Mesh>* mesh = nullptr;
  // The batch's material; for candles the first instance's, which gives the batch its
  // glitter and height axis (shared by every instance of it).
  const engine::Material* material = nullptr;
  SurfaceKind kind = SurfaceKind::Lit;
  uint32_t subMesh = 0;
  bool receiveShadows = true;
  uint32_t firstInstance = 0;  // into DrawPlan::Instances()
  uint32_t instanceCount = 0;
  const void* look = nullptr;  // what the batch's instances share (see DrawPlan)
  engine::Vec4 axis{0};
};

/// The frame's drawable renderers with their world matrices and boxes, gathered once and
/// shared by every plan of the frame (the sun's casters and each camera's view). Valid until
/// the scene changes.
class FrameRenderers {
 public:
  struct Entry {
    const engine::MeshRenderer* renderer;
    const std::shared_ptr<engine::Mesh>* mesh;  // the filter's, never empty
    engine::Mat4 model;
    engine::Bounds box;  // in the world
  };
  /// The enabled renderers that have a mesh with sub-meshes.
  void Gather(engine::RenderScene& scene);
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

class DrawPlan {
 public:
  enum class Pass {
    Camera,         // what a camera draws: opaque and transparent batches
    ShadowCasters,  // depth from the sun: opaque sub-meshes of renderers that cast shadows,
                    // batched by mesh alone (depth needs no material)
  };
  /// Collects the enabled renderers that `viewProj` sees, closer than `fogEnd` (beyond it a
  /// renderer is all fog, the colour of the sky behind it). Reuses its storage between frames.
  void Build(const FrameRenderers& renderers, const engine::Mat4& viewProj,
             const engine::Vec3& cameraPosition, Pass pass = Pass::Camera,
             float fogEnd = std::numeric_limits<float>::infinity());
  /// The same, gathering the scene's renderers first.
  void Build(engine::RenderScene& scene, const engine::Mat4& viewProj,
             const engine::Vec3& cameraPosition, Pass pass = Pass::Camera,
             float fogEnd = std::numeric_limits<float>::infinity());

  const std::vector<DrawBatch>& Opaque() const { return _opaque; }
  const std::vector<DrawBatch>& Transparent() const { return _transparent; }
  /// Instances of every batch, each batch's run in a row.
  const std::vector<InstanceData>& Instances() const { return _instances; }
  size_t VisibleCount() const { return _visible; }
  size_t CulledCount() const { return _culled; }

 private:
  struct Item {
    int queue;
    SurfaceKind kind;
    const engine::Material* material;
    const void* look;   // what must match to share a batch: the material, or a candle's glitter
    engine::Vec4 axis;  // a candle's height axis
    const engine::Mesh* meshKey;
    const std::shared_ptr<engine::Mesh>* mesh;
    uint32_t subMesh;
    bool receiveShadows;
    float distance;
    uint32_t model;  // index into _models
  };
  void Batch(std::vector<Item>& items, std::vector<DrawBatch>& out);

  FrameRenderers _gathered;  // for the Build that gathers itself
  std::vector<Item> _opaqueItems;
  std::vector<Item> _transparentItems;
  std::vector<engine::Mat4> _models;
  std::vector<InstanceData> _instances;
  std::vector<DrawBatch> _opaque;
  std::vector<DrawBatch> _transparent;
  size_t _visible = 0;
  size_t _culled = 0;
};

}  // namespace window
