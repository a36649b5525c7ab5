#include "liveops/SceneBackdrop.h"

#include "liveops/BackgroundCanvas.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kStart = -40;  // a little behind the runner's start
using namespace BackdropColors;

// A ridge: a long box turned on its edge.
void Ridge(GameObject& parent, const Vec3& position, float size, float length, const Color& color) {
  GameObject& ridge = engine::SceneKit::Piece("Hill", parent, position);
  ridge.transform().SetLocalEulerAngles({0, 0, 45});
  engine::SceneKit::AddBox(ridge, {size, size, length}, color);
}

// One tree mesh for all, scaled: every tree draws in the same two batches. A dozen sides
// a cylinder: a row of them stands in view all along the track.
void Tree(GameObject& parent, const Vec3& position, float height) {
  constexpr float kHeight = 5;
  constexpr int kSides = 12;
  static const auto trunk = engine::MeshBuilder::Cylinder(0.25f, kHeight * 0.5f, kSides);
  static const auto leaves = engine::MeshBuilder::Cylinder(kHeight * 0.3f, kHeight * 0.6f, kSides);
  GameObject& tree = engine::SceneKit::Piece("Tree", parent, position);
  tree.transform().SetLocalScale(Vec3(height / kHeight));
  engine::SceneKit::AddMesh(engine::SceneKit::Piece("Trunk", tree, {0, kHeight * 0.25f, 0}), trunk,
                            {engine::SceneKit::SharedLitMaterial(kTrunk)});
  engine::SceneKit::AddMesh(engine::SceneKit::Piece("Leaves", tree, {0, kHeight * 0.7f, 0}), leaves,
                            {engine::SceneKit::SharedLitMaterial(kLeaves)});
}

}  // namespace

SceneBackdrop BuildSceneBackdrop(float length) {
  engine::World& world = engine::World::Current();
  SceneBackdrop out;
  out.start = kStart;
  out.length = length;
  const float end = kStart + length;
  const float middle = (kStart + end) * 0.5f;

  GameObject& background = world.CreateGameObject("SceneBackground");
  GameObject& meadow = engine::SceneKit::Piece("Meadow", background, {0, -1.6f, middle});
  engine::SceneKit::AddBox(meadow, {420, 1, length}, kMeadow);
  out.meadow = &meadow;
  for (float side : {-1.0f, 1.0f}) {
    for (float z = kStart; z < end; z += 90) {
      Ridge(background, {side * 70, -2, z + 45}, 28, 96, kHill);
    }
  }
  out.background = &background;

  GameObject& decor = world.CreateGameObject("SceneDecor");
  int i = 0;
  for (float z = kStart; z < end; z += 14, ++i) {
    const float jitter = float(i % 3) * 1.5f;
    Tree(decor, {-11 - jitter, -1.1f, z}, 5 + float(i % 2));
    Tree(decor, {12 + jitter, -1.1f, z + 7}, 5 + float((i + 1) % 2));
  }
  out.decor = &decor;

  // Far hills on the horizon, in units of the plane distance.
  GameObject& picture = world.CreateGameObject("BackgroundCanvas");
  BackgroundCanvas& canvas = picture.AddComponent<BackgroundCanvas>();
  for (int k = -4; k <= 4; ++k) {
    const float size = 0.18f + 0.06f * float((k + 8) % 3);
    GameObject& hill =
        engine::SceneKit::Piece("FarHill", picture, {float(k) * 0.24f, -size * 0.25f, 0});
    hill.transform().SetLocalEulerAngles({0, 0, 45});
    engine::SceneKit::AddBox(hill, {size, size, 0.01f}, kFarHill);
  }
  out.backgroundCanvas = &canvas;
  // Scenery neither casts nor takes the sun's shadows: wide planes far off would cost the
  // shadow pass most of its work for nothing a player looks at.
  for (GameObject* root : {&background, &decor, &picture}) engine::SceneKit::WithoutShadows(*root);
  return out;
}
