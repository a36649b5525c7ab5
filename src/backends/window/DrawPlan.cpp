#include "backends/window/DrawPlan.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace window {

SurfaceKind SurfaceKindOf(const std::string& shaderName) {
  struct Name {
    const char* name;
    SurfaceKind kind;
  };
  static const Name kNames[] = {
      {"Lit", SurfaceKind::Lit},
      {"Standard", SurfaceKind::Lit},  // a material's default shader
      {"Unlit", SurfaceKind::Unlit},
      {"Candle", SurfaceKind::Candle},
      {"Candle/Wax", SurfaceKind::Candle},
      {"CandleTempWax", SurfaceKind::Candle},  // a dip's wax: one band of "TempColor"
      {"CandleUpright", SurfaceKind::CandleUpright},
      {"Candle/Upright", SurfaceKind::CandleUpright},
      {"WallLayer", SurfaceKind::WallLayer},
  };
  for (const Name& n : kNames) {
    if (shaderName == n.name) return n.kind;
  }
  static std::set<std::string> reported;
  if (reported.insert(shaderName).second) {
    engine::Log::Warning("shader \"" + shaderName + "\" is not one the window draws; drawn as Lit");
  }
  return SurfaceKind::Lit;
}

Frustum Frustum::FromMatrix(const engine::Mat4& m) {
  // Rows of the matrix combine into the clip planes (Gribb and Hartmann).
  const engine::Mat4 t = glm::transpose(m);
  Frustum f;
  f.planes[0] = t[3] + t[0];
  f.planes[1] = t[3] - t[0];
  f.planes[2] = t[3] + t[1];
  f.planes[3] = t[3] - t[1];
  f.planes[4] = t[3] + t[2];
  f.planes[5] = t[3] - t[2];
  return f;
}

bool Frustum::Intersects(const engine::Bounds& box) const {
  for (const engine::Vec4& p : planes) {
    const engine::Vec3 n(p);
    const float reach = glm::dot(glm::abs(n), box.extents);
    if (glm::dot(n, box.center) + p.w + reach < 0) return false;
  }
  return true;
}

void DrawPlan::Build(engine::RenderScene& scene, const engine::Mat4& viewProj,
                     const engine::Vec3& cameraPosition, Pass pass) {
  const bool casters = pass == Pass::ShadowCasters;
  _opaqueItems.clear();
  _transparentItems.clear();
  _models.clear();
  _visible = 0;
  _culled = 0;
  const Frustum frustum = Frustum::FromMatrix(viewProj);
  scene.Renderers().ForEach([&](engine::MeshRenderer& renderer) {
    if (casters && !renderer.castShadows) return;
    const auto* filter = renderer.gameObject().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return;
    const std::shared_ptr<engine::Mesh>& mesh = filter->SharedMesh();
    const auto& subMeshes = mesh->SubMeshes();
    if (subMeshes.empty()) return;
    const engine::Mat4 model = renderer.transform().LocalToWorldMatrix();
    const engine::Bounds box = mesh->Bounds().Transformed(model);
    if (!frustum.Intersects(box)) {
      ++_culled;
      return;
    }
    ++_visible;
    const uint32_t modelIndex = uint32_t(_models.size());
    _models.push_back(model);
    const float distance = glm::length(box.center - cameraPosition);
    const auto& materials = renderer.SharedMaterials();
    for (size_t i = 0; i < subMeshes.size() && i < materials.size(); ++i) {
      const engine::Material* material = materials[i].get();
      if (!material || (casters && material->IsTransparent())) continue;
      Item item{casters ? 0 : material->RenderQueueValue(),
                casters ? SurfaceKind::Lit : SurfaceKindOf(material->Shader()),
                casters ? nullptr : material,
                mesh.get(),
                &mesh,
                uint32_t(i),
                casters || renderer.receiveShadows,
                distance,
                modelIndex};
      (material->IsTransparent() ? _transparentItems : _opaqueItems).push_back(item);
    }
  });

  auto key = [](const Item& a) {
    return std::make_tuple(a.queue, int(a.kind), a.material, a.meshKey, a.subMesh,
                           a.receiveShadows);
  };
  std::sort(_opaqueItems.begin(), _opaqueItems.end(),
            [&key](const Item& a, const Item& b) { return key(a) < key(b); });
  // Far to near within a queue, so blending sees what lies behind first.
  std::stable_sort(_transparentItems.begin(), _transparentItems.end(),
                   [](const Item& a, const Item& b) {
                     return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
                   });
  _instances.clear();
  Batch(_opaqueItems, _opaque);
  Batch(_transparentItems, _transparent);
}

void DrawPlan::Batch(std::vector<Item>& items, std::vector<DrawBatch>& out) {
  out.clear();
  for (const Item& item : items) {
    DrawBatch* last = out.empty() ? nullptr : &out.back();
    if (!last || last->material != item.material || last->mesh->get() != item.meshKey ||
        last->subMesh != item.subMesh || last->receiveShadows != item.receiveShadows) {
      DrawBatch batch;
      batch.mesh = item.mesh;
      batch.material = item.material;
      batch.kind = item.kind;
      batch.subMesh = item.subMesh;
      batch.receiveShadows = item.receiveShadows;
      batch.firstInstance = uint32_t(_instances.size());
      out.push_back(batch);
      last = &out.back();
    }
    _instances.push_back(_models[item.model]);
    ++last->instanceCount;
  }
}

}  // namespace window
