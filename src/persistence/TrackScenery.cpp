/*
 * Builds the land beside a track as child objects of the level: a meadow, striped kerbs, pillars
 * and rows of props. BuildTrackScenery walks the style's rows and gives each prop a mesh cached by
 * kind and materials cached by style name and part. Shape sits in the meshes and colour in the
 * materials, so different styles share the same prop meshes. The styles and caches are
 * function-local statics, filled on first use and not emptied here. The sub-mesh numbers in
 * PropMesh and the lists in PropMaterials form one contract and must change together.
 */
#include "persistence/TrackScenery.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SeededRandom.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace mb = engine::MeshBuilder;

namespace {

// BuildPillars starts 4 units in, so a track from 0 to 50 gets pillars at 4, 20 and 36.
constexpr float kPillarSpacing = 16;
constexpr float kShortestPillar = 0.5f;  // a track lower than this sits on the land
constexpr float kMaxSceneryLength = 10200;
// BuildTrackScenery adds ten times the track's length: 300 units give 7717 + 3000 = 10717. The
// same style on the same length therefore repeats its layout.
constexpr uint64_t kPlacementSeed = 7717;  // the scenery's own pattern

// Each row reads kind, spacing, near and far distance, least and greatest scale, height above the
// meadow. Clouds, for instance, come every 45 units on each side, 25 to 60 out and 22 up. The
// name, colours and meadow depth stay at the struct's defaults.
SceneryStyle DayStyle() {
  SceneryStyle day;
  // The game scene's backdrop plants its own row of trees 11 to 15 units out; these rows
  // leave that stretch to it.
  day.props = {
      {SceneryPropKind::Bush, 7, 7.5f, 10, 0.7f, 1.2f, 0},
      {SceneryPropKind::GiantCandle, 38, 15, 22, 0.8f, 1.2f, 0},
      {SceneryPropKind::Tree, 13, 19, 30, 1.0f, 1.6f, 0},
      {SceneryPropKind::Factory, 55, 32, 44, 0.9f, 1.3f, 0},
      {SceneryPropKind::Cloud, 45, 25, 60, 1.0f, 1.8f, 22},
  };
  return day;
}

// Built on the first call, so "day" is there before any registration can add to the map or replace
// it, even one made during static initialisation.
std::map<std::string, SceneryStyle>& Styles() {
  static std::map<std::string, SceneryStyle> styles = [] {
    std::map<std::string, SceneryStyle> built;
    SceneryStyle day = DayStyle();
    built[day.name] = day;
    return built;
  }();
  return styles;
}

std::shared_ptr<engine::Material> MakeMaterial(const SceneryStyle& style, const std::string& part) {
  // Lit by corner: the props fill much of the screen beside the track (see the window's
  // Scenery look).
  auto lit = [](const Color& c) {
    auto m = std::make_shared<engine::Material>("Scenery", "Scenery");
    m->SetMainColor(c);
    return m;
  };
  auto unlit = [](const Color& c) {
    auto m = std::make_shared<engine::Material>("Unlit", "Scenery");
    m->SetMainColor(c);
    return m;
  };
  if (part == "meadow") return unlit(style.meadow);  // flat in the sun: one colour, fogged
  if (part == "pillar") return lit(style.pillar);
  if (part == "leaves") return lit(style.leaves);
  if (part == "trunk") return lit(style.trunk);
  if (part == "walls") return lit(style.walls);
  if (part == "roofs") return lit(style.roofs);
  if (part == "clouds") return unlit(style.clouds);
  if (part == "flame") return unlit(Color{1, 0.82f, 0.35f, 1});
  if (part == "wick") return lit(Color{0.2f, 0.16f, 0.13f, 1});
  if (part == "kerb") {
    auto m = std::make_shared<engine::Material>("Lit", "Scenery");  // its stripes are a texture
    m->SetMainTexture(KerbStripes(style.kerb));
    return m;
  }
  // The prefix test accepts any number after "wax", and the remainder wraps it into the list: with
  // four waxes, "wax57" takes index 1. The check for an empty list keeps the remainder from
  // dividing by zero.
  if (part.rfind("wax", 0) == 0 && !style.waxes.empty()) {
    const size_t i = size_t(std::atoi(part.c_str() + 3)) % style.waxes.size();
    return lit(style.waxes[i]);
  }
  // An unknown part name, or a wax of a style without waxes, ends up magenta, so callers never get
  // a null material.
  return lit(Color{1, 0, 1, 1});
}

// One mesh per prop kind, its sub-meshes in the order of PropMaterials.
std::shared_ptr<engine::Mesh> PropMesh(SceneryPropKind kind) {
  static std::map<SceneryPropKind, std::shared_ptr<engine::Mesh>> cache;
  // A reference into the map: the assignment in the switch below is what fills the cache.
  auto& mesh = cache[kind];
  if (mesh) return mesh;
  const auto ball = mb::Sphere(1, 7, 2);  // low-poly: dozens stand in view at once
  switch (kind) {
    case SceneryPropKind::Tree:
      mesh = mb::Join({{mb::Cylinder(0.2f, 1.6f, 6), mb::Pose({0, 0.8f, 0}), 0},
                       {ball, mb::Pose({0, 2.2f, 0}, Vec3(0), {1.1f, 1.0f, 1.1f}), 1},
                       {ball, mb::Pose({0.45f, 2.8f, 0.1f}, Vec3(0), Vec3(0.75f)), 1},
                       {ball, mb::Pose({-0.35f, 3.0f, -0.2f}, Vec3(0), Vec3(0.7f)), 1}},
                      "Tree");
      break;
    case SceneryPropKind::Bush:
      mesh = mb::Join({{ball, mb::Pose({0, 0.35f, 0}, Vec3(0), {0.6f, 0.45f, 0.6f}), 0},
                       {ball, mb::Pose({0.45f, 0.3f, 0.1f}, Vec3(0), {0.45f, 0.35f, 0.45f}), 0},
                       {ball, mb::Pose({-0.4f, 0.28f, -0.1f}, Vec3(0), {0.42f, 0.32f, 0.42f}), 0}},
                      "Bush");
      break;
    case SceneryPropKind::GiantCandle: {
      mb::LatheDef flame;
      flame.profile = {{0, 0}, {0.28f, 0.25f}, {0.3f, 0.45f}, {0.18f, 0.8f}, {0, 1.2f}};
      flame.segments = 10;
      mesh = mb::Join({{mb::Cylinder(1, 6, 18), mb::Pose({0, 3, 0}), 0},
                       {mb::Torus(0.95f, 0.12f, 18, 6), mb::Pose({0, 5.9f, 0}), 0},
                       {mb::Cylinder(0.07f, 0.5f, 6), mb::Pose({0, 6.2f, 0}), 1},
                       {mb::Lathe(flame), mb::Pose({0, 6.35f, 0}), 2}},
                      "GiantCandle");
      break;
    }
    case SceneryPropKind::Factory: {
      const auto roof = mb::Prism({{{-2.2f, 0}, {2.2f, 0}, {0, 1.4f}}, 5.4f, 0, "Roof"});
      // The walls are 3 high and centred at 1.5, so they stand on y = 0 and the roof starts at 3.
      // The roof juts 0.2 past the walls on each side. The last box reaches 0.07 in front of the
      // wall face at z = -2.5, which keeps the two faces from coinciding, and it takes the roof's
      // material.
      mesh = mb::Join({{mb::Box({4, 3, 5}), mb::Pose({0, 1.5f, 0}), 0},
                       {roof, mb::Pose({0, 3, 0}, {90, 0, 0}), 1},
                       {mb::Cylinder(0.4f, 4.5f, 10), mb::Pose({1.2f, 4.5f, 1.2f}), 2},
                       {mb::Box({1, 1.4f, 0.1f}), mb::Pose({0, 0.7f, -2.52f}), 1}},
                      "Factory");
      break;
    }
    case SceneryPropKind::Cloud:
      mesh = mb::Join({{ball, mb::Pose(Vec3(0), Vec3(0), {2.6f, 1.3f, 1.6f}), 0},
                       {ball, mb::Pose({1.9f, -0.3f, 0.2f}, Vec3(0), {1.8f, 1.0f, 1.3f}), 0},
                       {ball, mb::Pose({-2.0f, -0.35f, -0.1f}, Vec3(0), {1.7f, 0.95f, 1.2f}), 0},
                       {ball, mb::Pose({0.4f, 0.8f, 0}, Vec3(0), {1.5f, 1.0f, 1.2f}), 0}},
                      "Cloud");
      break;
  }
  return mesh;
}

// The position in each list is the sub-mesh number used in PropMesh: for a candle 0 is wax, 1 wick
// and 2 flame. Only candles use `variant`.
std::vector<std::shared_ptr<engine::Material>> PropMaterials(const SceneryStyle& style,
                                                             SceneryPropKind kind, int variant) {
  switch (kind) {
    case SceneryPropKind::Tree:
      return {SceneryMaterial(style, "trunk"), SceneryMaterial(style, "leaves")};
    case SceneryPropKind::Bush:
      return {SceneryMaterial(style, "leaves")};
    case SceneryPropKind::GiantCandle:
      return {SceneryMaterial(style, "wax" + std::to_string(variant)),
              SceneryMaterial(style, "wick"), SceneryMaterial(style, "flame")};
    case SceneryPropKind::Factory:
      return {SceneryMaterial(style, "walls"), SceneryMaterial(style, "roofs"),
              SceneryMaterial(style, "pillar")};
    case SceneryPropKind::Cloud:
      return {SceneryMaterial(style, "clouds")};
  }
  return {};
}

// A long box whose texture repeats every `repeat` units along Z.
std::shared_ptr<engine::Mesh> StripeBox(const Vec3& size, float repeat) {
  auto box = mb::Box(size);
  std::vector<Vec2> uvs = box->Uvs();
  const auto& normals = box->Normals();
  // Box normals lie along an axis, so 0.5 cleanly separates the faces. The two end faces match
  // neither test and keep their coordinates. A box 100 long with a repeat of 2 has its coordinates
  // multiplied by 50.
  for (size_t i = 0; i < uvs.size(); ++i) {
    // On the sides the texture's u runs along Z; on the top its v does.
    if (std::fabs(normals[i].x) > 0.5f) uvs[i].x *= size.z / repeat;
    if (std::fabs(normals[i].y) > 0.5f) uvs[i].y *= size.z / repeat;
  }
  box->SetUvs(std::move(uvs));
  return box;
}

// Pillars under the track, down to the meadow, unless the track sits on the land.
void BuildPillars(GameObject& root, const SceneryStyle& style, float startZ, float endZ) {
  // Pillars reach from y = -1 down to the meadow's top at -meadowDepth. A depth of 9 gives a
  // height of 8, centred at -5; the default depth of 1.15 leaves 0.15, too short, so no pillar is
  // built.
  const float pillarHeight = style.meadowDepth - 1;
  if (pillarHeight < kShortestPillar) return;
  static std::map<int, std::shared_ptr<engine::Mesh>> pillars;
  // Keyed in whole hundredths, so nearly equal heights share a mesh: 8 and 8.004 both give 800.
  auto& pillar = pillars[int(pillarHeight * 100)];
  if (!pillar) {
    pillar =
        mb::Join({{mb::Box({1.3f, pillarHeight, 1.3f}), engine::Mat4(1), 0},
                  {mb::Box({1.8f, 0.3f, 1.8f}), mb::Pose({0, pillarHeight * 0.5f - 0.15f, 0}), 0},
                  {mb::Box({1.8f, 0.3f, 1.8f}), mb::Pose({0, -pillarHeight * 0.5f + 0.15f, 0}), 0}},
                 "Pillar");
  }
  for (float z = startZ + 4; z < endZ; z += kPillarSpacing) {
    auto& column = engine::SceneKit::AddMesh(
        engine::SceneKit::Piece("Pillar", root, {0, -1 - pillarHeight * 0.5f, z}), pillar,
        {SceneryMaterial(style, "pillar")});
    column.castShadows = false;
    column.receiveShadows = false;
  }
}

}  // namespace

std::shared_ptr<engine::Texture> KerbStripes(const engine::Color& stripe) {
  auto stripes = std::make_shared<engine::Texture>("Kerb", 4, 16);
  // Half the rows are coloured and half white, so with the kerbs' repeat of 2 units each band on
  // their top is 1 unit long.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 4; ++x) stripes->SetPixel(x, y, y < 8 ? stripe : Color{1, 1, 1, 1});
  }
  return stripes;
}

// The name is read as the key before the assignment moves the style's contents. Replacing a style
// assigns into the same map entry, so references from FindSceneryStyle stay valid and see the new
// values.
void RegisterSceneryStyle(SceneryStyle style) { Styles()[style.name] = std::move(style); }

const SceneryStyle& FindSceneryStyle(const std::string& name) {
  auto& styles = Styles();
  auto it = styles.find(name);
  // The fallback cannot throw, because "day" is put in when the map is made and nothing erases it.
  return it != styles.end() ? it->second : styles.at("day");
}

std::shared_ptr<engine::Material> SceneryMaterial(const SceneryStyle& style,
                                                  const std::string& part) {
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<engine::Material>> cache;
  // The key holds the style's name, not its colours, so the colours are read only when a part is
  // first asked for. Later calls return the same object, which is how a change to it reaches every
  // user.
  auto& material = cache[{style.name, part}];
  if (!material) material = MakeMaterial(style, part);
  return material;
}

GameObject& BuildTrackScenery(GameObject& level, const SceneryStyle& style, float startZ,
                              float endZ, float trackWidth) {
  // Must stay alive until the function returns, so that the root and every piece are created
  // within it.
  engine::CosmeticScope cosmetic;
  GameObject& root =
      engine::World::Current().CreateGameObject("Scenery " + style.name, &level.transform());
  // No level file runs longer; a longer track made by code gets scenery along its start.
  endZ = std::min(endZ, startZ + kMaxSceneryLength);
  // Taken after the end is clamped, since the meadow, the kerbs and the random seed all depend on
  // it.
  const float length = endZ - startZ;
  const float middleZ = (startZ + endZ) * 0.5f;
  const float floor = -style.meadowDepth;

  // The meadow, wide enough to reach the fog on both sides and beyond the street.
  GameObject& meadow = engine::SceneKit::Piece("Meadow", root, {0, floor - 0.5f, middleZ + 60});
  // With the centre moved 60 forward, the box runs from 100 before startZ to 220 past endZ. Its
  // top lies exactly at `floor`, where the props stand.
  engine::SceneKit::AddMesh(meadow, mb::Box({400, 1, length + 320}),
                            {SceneryMaterial(style, "meadow")});
  meadow.GetComponent<engine::MeshRenderer>()->castShadows = false;
  meadow.GetComponent<engine::MeshRenderer>()->receiveShadows = false;

  // Kerbs along both edges of the track, striped.
  const float edge = trackWidth * 0.5f + 0.15f;
  // The kerb is 0.3 wide and centred 0.15 outside the track, so its inner face meets the edge: a
  // track 6 wide has its right kerb from 3.0 to 3.3.
  auto kerb = StripeBox({0.3f, 0.18f, length}, 2);
  auto kerbs = mb::Join(
      {{kerb, mb::Pose({-edge, 0.04f, 0}), 0}, {kerb, mb::Pose({edge, 0.04f, 0}), 0}}, "Kerbs");
  engine::SceneKit::AddMesh(engine::SceneKit::Piece("Kerbs", root, {0, 0, middleZ}), kerbs,
                            {SceneryMaterial(style, "kerb")})
      .castShadows = false;

  BuildPillars(root, style, startZ, endZ);

  // The rows of props, each side of the track, in a pattern of the scenery's own.
  engine::SeededRandom random(kPlacementSeed + uint64_t(length * 10));
  for (const SceneryProp& prop : style.props) {
    // The lower bound keeps the loop below advancing even when a style gives a spacing of zero or
    // less.
    const float step = std::max(prop.spacing, 1.0f);
    // Rows run 60 units past the end: on a track from 0 to 300, a spacing of 55 gives 7 places,
    // the last at 330, on each side.
    for (float z = startZ; z < endZ + 60; z += step) {
      for (float side : {-1.0f, 1.0f}) {
        // The shift is at most 0.35 of a step either way, so neighbours in a row stay at least 0.3
        // of a step apart, 2.1 units for bushes 7 apart. Each random value is drawn in its own
        // statement because their order shapes the layout; adding, dropping or swapping a draw
        // moves the props that follow.
        const float along = z + random.Range(-0.35f, 0.35f) * step;
        const float x = side * engine::Lerp(prop.nearX, prop.farX, random.Value());
        const float scale = engine::Lerp(prop.minScale, prop.maxScale, random.Value());
        const float turn = random.Range(0, 360);
        // Drawn for every kind, though only candles use it, so changing a row's kind leaves the
        // later draws as they were.
        const int variant = int(random.Range(0, 100));
        GameObject& piece = engine::SceneKit::Piece("Prop", root, {x, floor + prop.height, along});
        piece.transform().SetLocalEulerAngles({0, turn, 0});
        // Scaling works from the piece's origin, which is the foot of the standing props, so they
        // stay on the meadow at any size.
        piece.transform().SetLocalScale(Vec3(scale));
        auto& renderer = engine::SceneKit::AddMesh(piece, PropMesh(prop.kind),
                                                   PropMaterials(style, prop.kind, variant));
        // Down on the meadow, which takes no shadows, a shadow would fall on nothing.
        renderer.castShadows = false;
        renderer.receiveShadows = false;
      }
    }
  }
  return root;
}
