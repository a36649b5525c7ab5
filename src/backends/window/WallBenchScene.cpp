#include "backends/window/WallBenchScene.h"

#include "core/GameSettings.h"
#include "levelend/LevelEndWall.h"
#include "levelend/LevelEndWallGenerator.h"
#include "levelend/LevelEndWallLayer.h"
#include "levelend/LevelEndWallScene.h"
#include "platform/SceneKit.h"
#include "platform/render/Camera.h"

namespace window {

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

  // The wall reads its tuning for as long as it lives; this scene lasts the process.
  static GameSettings settings;
  settings.levelEndWallGenerationCount = size.layers;
  settings.heightPerScore = 0.1f;  // as shipped: one layer per score step
  const char* titles[] = {"Beginner", "Chandler", "Wax Artist", "Candle Star", "Wick Master"};
  LevelEndWall& wall = BuildLevelEndWall(world.CreateGameObject("LevelEndWall"), &settings);
  // A fortieth of the wall reached, its top gilded as on a new best.
  const int reached = size.layers / 40;
  for (int i = 0; i < int(wall.wallLayers.size()); ++i) {
    LevelEndWallLayer& layer = *wall.wallLayers[size_t(i)];
    layer.SetTitleText(titles[i % 5]);
    if (i == reached) {
      layer.SwitchToGoldMaterial();
    } else if (i < reached) {
      layer.SwitchToColoredMaterial();
    }
  }
  wall.PlaceHighScoreIndicator((reached + 1) * wall.levelEndWallGenerator->scoreDifference);
}

}  // namespace window
