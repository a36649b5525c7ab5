#include "levelend/LevelEndWallScene.h"

#include <memory>
#include <vector>

#include "levelend/LevelEndWall.h"
#include "levelend/LevelEndWallGenerator.h"
#include "levelend/LevelEndWallLayer.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// One layer per 10 score, a unit apart: heightPerScore in the tuning asset is 1 / 10.
constexpr float kSplitY = 1.0f;
constexpr int kScoreStep = 10;
// Wider than the raising camera sees at the wall, so the wall reads as a wall.
constexpr float kLayerWidth = 10.0f;
constexpr float kLayerDepth = 1.0f;
constexpr float kLayerGap = 0.06f;  // of the spacing: a seam between neighbouring blocks
constexpr float kTextZ = -kLayerDepth * 0.5f - 0.02f;  // just before the face
// The score and, under it, the title end just left of the money tower, where the raising
// camera looks: clear of the heads-up money panel over the top right of the screen.
constexpr float kBesideTower = 1.4f;  // from the wall's middle
constexpr float kScoreY = kSplitY * 0.62f;
constexpr float kTitleY = kSplitY * 0.22f;
const engine::Color kTextColor{0.2f, 0.17f, 0.15f, 1};

std::shared_ptr<engine::Material> WallLook(const char* name, float state, const engine::Color& c) {
  auto material = std::make_shared<engine::Material>("WallLayer", name);
  material->SetFloat("_State", state);
  material->SetMainColor(c);
  return material;
}

// A block whose foot is the layer's origin: layer i then covers heights i to i + 1 spacings.
std::shared_ptr<engine::Mesh> LayerBlock() {
  auto mesh = engine::MeshBuilder::Box({kLayerWidth, kSplitY * (1 - kLayerGap), kLayerDepth});
  std::vector<Vec3> vertices = mesh->Vertices();
  for (Vec3& v : vertices) v.y += kSplitY * 0.5f;
  mesh->SetVertices(std::move(vertices));
  mesh->SetName("WallLayerBlock");
  return mesh;
}

engine::Text3D& AddText(GameObject& layer, const char* name, float x, float y,
                        engine::TextAlignment alignment, float size) {
  GameObject& object = engine::World::Current().CreateGameObject(name, &layer.transform());
  object.transform().SetLocalPosition({x, y, kTextZ});
  engine::Text3D& text = object.AddComponent<engine::Text3D>();
  text.alignment = alignment;
  text.fontSize = size;
  text.color = kTextColor;
  return text;
}

GameObject& BuildLayerTemplate() {
  GameObject& layer = engine::World::Current().CreateTemplate("WallLayer");
  layer.AddComponent<engine::MeshFilter>(LayerBlock());
  auto grey = WallLook("WallGrey", 0, {0.7f, 0.7f, 0.75f, 1});
  engine::MeshRenderer& renderer = layer.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(grey);
  LevelEndWallLayer& script = layer.AddComponent<LevelEndWallLayer>();
  script.wallRenderer = renderer;
  script.greyMaterial = grey;
  script.coloredMaterial = WallLook("WallColored", 1, {0.98f, 0.55f, 0.32f, 1});
  script.goldMaterial = WallLook("WallGold", 2, {1, 0.8f, 0.3f, 1});
  script.titleTextField =
      AddText(layer, "Title", -kBesideTower, kTitleY, engine::TextAlignment::Right, 3);
  script.scoreTextField =
      AddText(layer, "Score", -kBesideTower, kScoreY, engine::TextAlignment::Right, 5);
  script.textCharacterSpacing = 3;
  return layer;
}

// A gold rail across the wall with a "BEST" tag right of the tower, across from the scores.
// It stands proud of the face, so a layer leaning out when the tower reaches it does not
// hide it.
GameObject& BuildMarker(GameObject& wallObject, const LevelEndWallLayer& layerLook) {
  engine::World& world = engine::World::Current();
  GameObject& marker = world.CreateGameObject("HighScoreIndicator", &wallObject.transform());
  marker.transform().SetLocalPosition({0, -kSplitY, 0});
  constexpr float kRailDepth = 0.5f;
  const float railZ = -kLayerDepth * 0.5f + layerLook.tweenForwardAmount - kRailDepth * 0.5f + 0.1f;
  GameObject& rail = world.CreateGameObject("Rail", &marker.transform());
  rail.transform().SetLocalPosition({0, 0, railZ});
  rail.AddComponent<engine::MeshFilter>(
      engine::MeshBuilder::Box({kLayerWidth + 0.4f, 0.14f, kRailDepth}));
  rail.AddComponent<engine::MeshRenderer>().SetSharedMaterial(layerLook.goldMaterial);
  GameObject& tag = world.CreateGameObject("Best", &marker.transform());
  tag.transform().SetLocalPosition({kBesideTower, 0.3f, railZ - kRailDepth * 0.5f - 0.02f});
  engine::Text3D& text = tag.AddComponent<engine::Text3D>("<b>BEST</b>");
  text.alignment = engine::TextAlignment::Left;
  text.fontSize = 4;
  text.color = {0.45f, 0.28f, 0.02f, 1};
  return marker;
}

}  // namespace

LevelEndWall& BuildLevelEndWall(GameObject& wallObject, GameSettings* settings) {
  // The wall builds its layers when it wakes: hold that off until it is fully set up (a
  // scene build defers it anyway; a test building the wall by itself does not).
  const bool wasActive = wallObject.ActiveSelf();
  wallObject.SetActive(false);

  LevelEndWallGenerator& generator = wallObject.AddComponent<LevelEndWallGenerator>();
  generator.wallPrefab = BuildLayerTemplate();
  generator.ownsWallPrefab = true;
  generator.splitYDistance = kSplitY;
  generator.scoreDifference = kScoreStep;
  generator.gameSettings = settings;

  LevelEndWall& wall = wallObject.AddComponent<LevelEndWall>();
  wall.levelEndWallGenerator = generator;
  wall.highScoreIndicator =
      BuildMarker(wallObject, *generator.wallPrefab->GetComponent<LevelEndWallLayer>());
  wall.gameSettings = settings;

  wallObject.SetActive(wasActive);
  return wall;
}
