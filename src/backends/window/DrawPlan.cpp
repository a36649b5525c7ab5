#include "backends/window/DrawPlan.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <set>
#include <tuple>

#include "backends/window/SpriteBuffer.h"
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
      {"WaxPool", SurfaceKind::WaxPool},
      {"Metal", SurfaceKind::Metal},
      {"Glow", SurfaceKind::Glow},
      {"SpinBlur", SurfaceKind::SpinBlur},
      {"Wick", SurfaceKind::Wick},
      {"Scenery", SurfaceKind::Scenery},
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

bool IsCandle(SurfaceKind kind) {
  return kind == SurfaceKind::Candle || kind == SurfaceKind::CandleUpright;
}

namespace {

const std::string kBandNames[8] = {"Color_1", "Color_2", "Color_3", "Color_4",
                                   "Color_5", "Color_6", "Color_7", "Color_8"};

// The one colour of a material without bands: its main colour, or a dip's temporary wax.
engine::Color MainColorOf(const engine::Material& m) {
  if (m.HasProperty(engine::Material::kMainColor)) return m.MainColor();
  return m.GetColor("TempColor", {1, 1, 1, 1});
}

// A candle's wax as one instance carries it: each band falls back to the one below it.
void FillWax(const engine::Material& m, InstanceData& instance) {
  engine::Color last = MainColorOf(m);
  for (int i = 0; i < 8; ++i) {
    last = m.GetColor(kBandNames[i], last);
    instance.bands[i] = PackColor(last);
  }
  instance.wax = engine::Vec4(
      m.GetVector("_Layer", engine::Vec4(1)).x, m.GetVector("_Scale", engine::Vec4(1)).x,
      engine::Clamp01(m.GetFloat("MeltAmount", 0)), m.GetFloat("NoiseDensity", 13.15f));
}

// An opaque material whose main colour is fully transparent shows nothing (a candle hides
// its plain wick that way when a wick model takes its place).
bool Hidden(const engine::Material& m) {
  return !m.IsTransparent() && m.HasProperty(engine::Material::kMainColor) &&
         m.MainColor().a <= 0.001f;
}

// The box spans less than a pixel of a phone's screen in this view: a ribbon folded away to
// nothing, a speck far off. A box reaching behind the eye is never that small.
bool UnderAPixel(const engine::Bounds& box, const engine::Mat4& viewProj) {
  constexpr float kPixel = 2.0f / 1024;  // of the view's height, which spans 2
  const engine::Vec4 centre = viewProj * engine::Vec4(box.center, 1);
  const float radius = glm::length(box.extents);
  if (centre.w <= radius) return false;
  const float heightScale = glm::length(engine::Vec3(glm::row(viewProj, 1)));
  return 2 * radius * heightScale < kPixel * centre.w;
}

// Every sub-mesh has an opaque, shown material: the mesh casts as one piece.
bool CastsWhole(size_t subMeshes, const std::vector<std::shared_ptr<engine::Material>>& materials) {
  if (subMeshes < 2 || materials.size() < subMeshes) return false;
  for (size_t i = 0; i < subMeshes; ++i) {
    if (!materials[i] || materials[i]->IsTransparent() || Hidden(*materials[i])) return false;
  }
  return true;
}

}  // namespace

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

void FrameRenderers::Gather(engine::RenderScene& scene) {
  _entries.clear();
  scene.Renderers().ForEach([&](engine::MeshRenderer& renderer) {
    const auto* filter = renderer.gameObject().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->SharedMesh() || filter->SharedMesh()->SubMeshes().empty()) return;
    const std::shared_ptr<engine::Mesh>& mesh = filter->SharedMesh();
    const engine::Mat4 model = renderer.transform().LocalToWorldMatrix();
    _entries.push_back({&renderer, &mesh, model, mesh->Bounds().Transformed(model)});
  });
}

void DrawPlan::Build(engine::RenderScene& scene, const engine::Mat4& viewProj,
                     const engine::Vec3& cameraPosition, Pass pass, float fogEnd) {
  _gathered.Gather(scene);
  Build(_gathered, viewProj, cameraPosition, pass, fogEnd);
}

void DrawPlan::Build(const FrameRenderers& renderers, const engine::Mat4& viewProj,
                     const engine::Vec3& cameraPosition, Pass pass, float fogEnd) {
  const bool casters = pass == Pass::ShadowCasters;
  _opaqueItems.clear();
  _transparentItems.clear();
  _models.clear();
  _visible = 0;
  _culled = 0;
  const Frustum frustum = Frustum::FromMatrix(viewProj);
  for (const FrameRenderers::Entry& entry : renderers.Entries()) {
    const engine::MeshRenderer& renderer = *entry.renderer;
    if (casters && !renderer.castShadows) continue;
    const std::shared_ptr<engine::Mesh>& mesh = *entry.mesh;
    const auto& subMeshes = mesh->SubMeshes();
    const engine::Mat4& model = entry.model;
    const engine::Bounds& box = entry.box;
    // The box's nearest point to the camera, for the fog.
    const engine::Vec3 nearest = glm::clamp(cameraPosition, box.Min(), box.Max());
    if (!frustum.Intersects(box) || glm::length(nearest - cameraPosition) > fogEnd ||
        UnderAPixel(box, viewProj)) {
      ++_culled;
      continue;
    }
    ++_visible;
    const uint32_t modelIndex = uint32_t(_models.size());
    _models.push_back(model);
    const float distance = glm::length(box.center - cameraPosition);
    const auto& materials = renderer.SharedMaterials();
    if (casters && CastsWhole(subMeshes.size(), materials)) {
      // Depth needs no materials: a solid made of many coloured parts casts in one draw.
      _opaqueItems.push_back({0, SurfaceKind::Lit, nullptr, nullptr, engine::Vec4(0), mesh.get(),
                              &mesh, DrawBatch::kWholeMesh, true, distance, modelIndex});
      continue;
    }
    for (size_t i = 0; i < subMeshes.size() && i < materials.size(); ++i) {
      const engine::Material* material = materials[i].get();
      if (!material || (casters && material->IsTransparent()) || Hidden(*material)) continue;
      const SurfaceKind kind = casters ? SurfaceKind::Lit : SurfaceKindOf(material->Shader());
      const void* look = material;
      engine::Vec4 axis(0);
      if (casters) {
        look = nullptr;
      } else if (IsCandle(kind)) {
        look = material->GetTexture("_GlitterTexture").get();
        axis = material->GetVector("_HeightAxis", engine::Vec4(0, 1, 0, 0));
      }
      Item item{casters ? 0 : material->RenderQueueValue(),
                kind,
                casters ? nullptr : material,
                look,
                axis,
                mesh.get(),
                &mesh,
                uint32_t(i),
                casters || renderer.receiveShadows,
                distance,
                modelIndex};
      (material->IsTransparent() ? _transparentItems : _opaqueItems).push_back(item);
    }
  }

  // Within a batch, near instances first: what they hide fails the depth test before it is
  // shaded.
  auto key = [](const Item& a) {
    return std::make_tuple(a.queue, int(a.kind), a.look, a.axis.x, a.axis.y, a.axis.z, a.meshKey,
                           a.subMesh, a.receiveShadows, a.distance);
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
    const bool same = last && last->look == item.look && last->axis == item.axis &&
                      last->kind == item.kind && last->mesh->get() == item.meshKey &&
                      last->subMesh == item.subMesh && last->receiveShadows == item.receiveShadows;
    if (!same) {
      DrawBatch batch;
      batch.mesh = item.mesh;
      batch.material = item.material;
      batch.kind = item.kind;
      batch.subMesh = item.subMesh;
      batch.receiveShadows = item.receiveShadows;
      batch.look = item.look;
      batch.axis = item.axis;
      batch.firstInstance = uint32_t(_instances.size());
      out.push_back(batch);
      last = &out.back();
    }
    InstanceData& instance = _instances.emplace_back();
    instance.model = _models[item.model];
    if (IsCandle(item.kind) && item.material) FillWax(*item.material, instance);
    ++last->instanceCount;
  }
}

}  // namespace window
