#include "progression/RenderTextureController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "candles/CandleAssets.h"
#include "candles/CandleManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "progression/ItemManager.h"

namespace {

// One warm colour until a palette bands it. The candle meshes lie along X with the wick at
// -X: standing, their height runs along -X.
std::shared_ptr<engine::Material> PreviewWax() {
  static const std::shared_ptr<engine::Material> wax = [] {
    auto m = std::make_shared<engine::Material>(*CandleAssets::SharedWaxMaterial());
    m->SetName("PreviewWax");
    for (int n = 1; n <= 8; ++n)
      m->SetColor("Color_" + std::to_string(n), {0.96f, 0.58f, 0.64f, 1});
    m->SetVector("_HeightAxis", engine::Vec4(-1, 0, 0, 0));
    return m;
  }();
  return wax;
}

bool IsCandleShape(const std::string& name) {
  const std::vector<std::string>& shapes = CandleAssets::CandleMeshNames();
  return std::find(shapes.begin(), shapes.end(), name) != shapes.end();
}

}  // namespace

const std::shared_ptr<engine::Material>& RenderTextureController::Wax() {
  if (!_wax) {
    _wax = std::make_shared<engine::Material>(*PreviewWax());
    _wax->SetName(gameObject().Name() + "Wax");
  }
  return _wax;
}

void RenderTextureController::SetMesh(const std::string& meshName) {
  engine::MeshFilter* filter = meshFilter.Get();
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (!filter || !renderer) return;
  // Item meshes are either candle shapes (wax and wick) or wick models.
  if (!IsCandleShape(meshName)) {
    filter->SetSharedMesh(CandleAssets::WickMesh(meshName));
    renderer->SetSharedMaterials({CandleAssets::PlainWickMaterial()});
    return;
  }
  filter->SetSharedMesh(CandleAssets::CandleMesh(meshName));
  // Placed as the chosen candle's type stands in the shop, whatever the mesh.
  std::shared_ptr<engine::Material> wick = CandleAssets::PlainWickMaterial();
  const CandleManager* types = CandleManager::Instance();
  if (types && !types->_candleDataArray.empty()) {
    const ItemManager* items = _itemManager.Get() ? _itemManager.Get() : ItemManager::Instance();
    const CandleData& data = types->GetCandleData(items ? items->GetCurrentCandleIndex() : 0);
    filter->transform().SetLocalScale(data.candleShopScale);
    filter->transform().SetLocalPosition(data.candleShopPosition);
    if (data.wickMaterial) wick = data.wickMaterial;
  }
  renderer->SetSharedMaterials({Wax(), wick});
}

void RenderTextureController::SetModelScale(const engine::Vec3& scale) {
  if (engine::MeshFilter* filter = meshFilter.Get()) filter->transform().SetLocalScale(scale);
}

void RenderTextureController::LoadRenderTextureCamera(const engine::Vec3& targetPos, float size) {
  engine::Camera* camera = _renderTextureCamera.Get();
  if (!camera) return;
  camera->transform().SetLocalPosition(targetPos);
  camera->orthographicSize = size;
}

void RenderTextureController::SetShopAppear(const std::vector<engine::Color>& colors,
                                            float appearXLayerValue) {
  const std::shared_ptr<engine::Material>& wax = Wax();
  for (size_t k = 1; k <= colors.size(); ++k) {
    wax->SetColor("Color_" + std::to_string(k), colors[k - 1]);
  }
  wax->SetVector("_Layer", engine::Vec4(appearXLayerValue, 0, 0, 0));
}

void RenderTextureController::Update() {
  engine::Transform* turning = stand.Get();
  if (!_turning || !turning || rotateDuration <= 0) return;
  turning->Rotate({0, 360 * engine::Time::DeltaTime() / rotateDuration, 0});
}

RenderTextureController& RenderTextureController::Build(const std::string& name,
                                                        const engine::Vec3& at, int pixels) {
  engine::World& world = engine::World::Current();
  engine::GameObject& root = world.CreateGameObject(name);
  root.SetActive(false);
  root.transform().SetPosition(at);
  auto& controller = root.AddComponent<RenderTextureController>();
  controller._texture = std::make_shared<engine::RenderTexture>(name, pixels, pixels);

  engine::GameObject& stand = world.CreateGameObject("Stand", &root.transform());
  controller.stand = stand.transform();
  // Candle meshes lie along X with the wick at -X; a quarter turn stands them up.
  engine::GameObject& model = world.CreateGameObject("Model", &stand.transform());
  model.transform().SetLocalEulerAngles({0, 0, -90});
  controller.meshFilter = model.AddComponent<engine::MeshFilter>();
  controller._meshRenderer = model.AddComponent<engine::MeshRenderer>();

  // A candle stands 2.6 units with its wick; a 30-degree view from 7 units, a little from
  // above so that the shape of its top shows, frames it.
  engine::GameObject& eye = world.CreateGameObject("PreviewCamera", &root.transform());
  const engine::Vec3 from(0, 2.8f, -6.4f);
  eye.transform().SetLocalPosition(from);
  eye.transform().SetLocalRotation(engine::LookRotation(engine::Vec3(0, 0.1f, 0) - from));
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 30;
  camera.clearMode = engine::CameraClearMode::SolidColor;
  camera.backgroundColor = {1.0f, 0.97f, 0.92f, 0};  // see-through behind the model
  camera.depth = -1;
  camera.targetTexture = controller._texture;
  controller._renderTextureCamera = camera;
  return controller;
}
