#include "backends/window/WallBenchScene.h"

#include <memory>
#include <string>

#include "platform/SceneKit.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"

namespace window {
namespace {

std::shared_ptr<engine::Material> WallMaterial(const char* name, float state,
                                               const engine::Color& color) {
  auto material = std::make_shared<engine::Material>("WallLayer", name);
  material->SetFloat("_State", state);
  material->SetMainColor(color);
  return material;
}

}  // namespace

void BuildWallBenchScene(const WallBenchSize& size) {
  engine::World& world = engine::World::Current();
  engine::RenderSettings& look = world.renderSettings();
  look.fogStart = 60;
  look.fogEnd = 600;

  engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
  engine::SceneKit::AddCamera(cameraObject);
  engine::Camera& camera = *cameraObject.GetComponent<engine::Camera>();
  camera.farClip = 2000;
  // From the wall's foot, looking up its face with the top edge of the view just past the
  // vertical: every layer is in view, the upper ones crowding towards the top.
  cameraObject.transform().SetPosition({0, 2, -14});
  cameraObject.transform().SetRotation(engine::EulerToQuat({-61, 0, 0}));

  engine::GameObject& ground = world.CreateGameObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  engine::SceneKit::AddBox(ground, {60, 1, 80}, engine::Color{0.93f, 0.74f, 0.62f, 1});

  auto block = engine::MeshBuilder::Box({9, size.splitY * 0.9f, 1});
  auto grey = WallMaterial("Grey", 0, {0.7f, 0.7f, 0.75f, 1});
  auto coloured = WallMaterial("Coloured", 1, {0.36f, 0.78f, 0.66f, 1});
  auto gold = WallMaterial("Gold", 2, {1, 0.8f, 0.3f, 1});
  const char* titles[] = {"Beginner", "Chandler", "Wax Artist", "Candle Star", "Wick Master"};
  engine::GameObject& wall = world.CreateGameObject("LevelEndWall");
  const int reached = size.layers / 40;
  for (int i = 0; i < size.layers; ++i) {
    engine::GameObject& layer = world.CreateGameObject("Layer", &wall.transform());
    layer.transform().SetPosition({0, size.splitY * (float(i) + 0.5f), 0});
    layer.AddComponent<engine::MeshFilter>(block);
    auto& renderer = layer.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(i == reached ? gold : i < reached ? coloured : grey);

    engine::GameObject& title = world.CreateGameObject("Title", &layer.transform());
    title.transform().SetLocalPosition({-2.2f, 0, -0.55f});
    auto& titleText = title.AddComponent<engine::Text3D>(titles[i % 5]);
    titleText.fontSize = 4.5f;
    engine::GameObject& score = world.CreateGameObject("Score", &layer.transform());
    score.transform().SetLocalPosition({2.6f, 0, -0.55f});
    auto& scoreText = score.AddComponent<engine::Text3D>(
        "<mspace=3>" + std::to_string((i + 1) * 100) + "</mspace>");
    scoreText.fontSize = 5;
  }
}

}  // namespace window
