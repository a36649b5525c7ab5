/*
 * Builds what the themes need in a scene: skies, recolouring lists for shared materials, a colour
 * follower for the track, and props for four seasons. BuildThemes runs it all and leaves the
 * results in components on one object. Props of the four seasons are built up front under holder
 * objects, so a later theme change merely toggles holders and rewrites materials. The normal
 * theme's palette doubles as the key by which shared materials are found.
 */
#include "liveops/ThemeScenery.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "liveops/SceneBackdrop.h"
#include "liveops/SummerEventPieces.h"
#include "liveops/ThemeGameObjectController.h"
#include "liveops/ThemeManager.h"
#include "liveops/ThemeMaterialController.h"
#include "persistence/TrackObjectRegistry.h"
#include "persistence/TrackScenery.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::SceneKit;
using engine::Vec3;
using namespace StudioVarnel;

namespace {

// ---- looks ------------------------------------------------------------------------------

/// A theme's colours for the shared materials, in the order of kRestyled.
struct Palette {
  // kPalettes fills these by position, so a changed order would swap colours without a compile
  // error.
  Color meadow, hill, farHill, trunk, leaves, track;
  Color leavesGlow{0, 0, 0, 1};
};

// Indexed by the theme's integer value, so the rows must stay in the order of the ThemeType
// values. Halloween alone gives a seventh colour; the others keep the black leaf glow.
const Palette kPalettes[5] = {
    // normal: the meadow in daylight
    {BackdropColors::kMeadow, BackdropColors::kHill, BackdropColors::kFarHill,
     BackdropColors::kTrunk, BackdropColors::kLeaves, TrackObjectRegistry::kTrackColor},
    // halloween: dusk, dark moss, orange leaves
    {{0.26f, 0.27f, 0.22f, 1},
     {0.2f, 0.17f, 0.24f, 1},
     {0.3f, 0.2f, 0.38f, 1},
     {0.22f, 0.16f, 0.14f, 1},
     {0.86f, 0.42f, 0.1f, 1},
     {0.6f, 0.5f, 0.58f, 1},
     {0.18f, 0.06f, 0, 1}},
    // christmas: snow over everything, frosted firs
    {{0.93f, 0.95f, 0.98f, 1},
     {0.86f, 0.9f, 0.96f, 1},
     {0.78f, 0.84f, 0.94f, 1},
     {0.4f, 0.28f, 0.22f, 1},
     {0.16f, 0.42f, 0.3f, 1},
     {0.62f, 0.7f, 0.84f, 1}},
    // valentines: pink fields and blossom
    {{0.93f, 0.6f, 0.72f, 1},
     {0.86f, 0.46f, 0.64f, 1},
     {0.95f, 0.72f, 0.84f, 1},
     {0.52f, 0.3f, 0.34f, 1},
     {1.0f, 0.58f, 0.72f, 1},
     {1.0f, 0.84f, 0.88f, 1}},
    // spring break: sand, bright grass and a turquoise horizon
    {{0.97f, 0.86f, 0.6f, 1},
     {0.48f, 0.8f, 0.42f, 1},
     {0.4f, 0.78f, 0.86f, 1},
     {0.62f, 0.44f, 0.26f, 1},
     {0.34f, 0.78f, 0.3f, 1},
     {0.99f, 0.82f, 0.64f, 1}},
};

std::shared_ptr<engine::Material> SkyOf(const char* name, Color top, Color horizon, Color bottom) {
  auto sky = std::make_shared<engine::Material>("Skybox", name);
  sky->SetColor("_TopColor", top);
  sky->SetColor("_HorizonColor", horizon);
  sky->SetColor("_BottomColor", bottom);
  return sky;
}

// The original colour is how the shared material is looked up, so it must be the one the scene was
// built with; the other two colours are what the theme turns it to.
Data::MaterialData Restyle(const Color& original, const Color& color, const Color& glow) {
  Data::MaterialData data;
  data.Material = SceneKit::SharedLitMaterial(original);
  data.AlbedoColor = color;
  data.EmissionColor = glow;
  return data;
}

// ---- the land beside the track ------------------------------------------------------------

// Each season's colours of the scenery (its props stand where they stand): a dusk of orange
// leaves and black trunks, snow with red and green candles, pink blossom, sand and sea.
SceneryStyle SeasonScenery(ThemeType theme) {
  // A copy of the "day" style, so the registered one is not changed and whatever a season leaves
  // unset keeps its day value. The normal theme returns this copy as it is.
  SceneryStyle s = FindSceneryStyle("day");
  switch (theme) {
    case ThemeType::normal_theme:
      break;
    case ThemeType::halloween_theme:
      s.name = "halloween";
      s.meadow = {0.2f, 0.17f, 0.22f, 1};
      s.pillar = {0.42f, 0.36f, 0.44f, 1};
      s.kerb = {0.95f, 0.5f, 0.08f, 1};
      s.leaves = {0.9f, 0.45f, 0.1f, 1};
      s.trunk = {0.16f, 0.12f, 0.12f, 1};
      s.waxes = {{0.95f, 0.55f, 0.15f, 1},
                 {0.45f, 0.25f, 0.55f, 1},
                 {0.22f, 0.2f, 0.22f, 1},
                 {0.92f, 0.86f, 0.7f, 1}};
      s.walls = {0.36f, 0.3f, 0.38f, 1};
      s.roofs = {0.2f, 0.15f, 0.22f, 1};
      s.clouds = {0.46f, 0.38f, 0.5f, 1};
      break;
    case ThemeType::christmas_theme:
      s.name = "christmas";
      s.meadow = {0.94f, 0.96f, 1, 1};
      s.pillar = {0.85f, 0.88f, 0.95f, 1};
      s.kerb = {0.85f, 0.12f, 0.15f, 1};
      s.leaves = {0.14f, 0.42f, 0.28f, 1};
      s.trunk = {0.4f, 0.28f, 0.2f, 1};
      s.waxes = {{0.86f, 0.14f, 0.18f, 1},
                 {0.97f, 0.97f, 0.97f, 1},
                 {0.16f, 0.55f, 0.3f, 1},
                 {0.95f, 0.78f, 0.25f, 1}};
      s.walls = {0.76f, 0.34f, 0.28f, 1};
      s.roofs = {0.97f, 0.98f, 1, 1};
      s.clouds = {0.9f, 0.93f, 1, 1};
      break;
    case ThemeType::valentines_theme:
      s.name = "valentines";
      s.meadow = {0.95f, 0.7f, 0.8f, 1};
      s.pillar = {1, 0.86f, 0.9f, 1};
      s.kerb = {0.9f, 0.2f, 0.4f, 1};
      s.leaves = {1, 0.6f, 0.75f, 1};
      s.trunk = {0.5f, 0.3f, 0.34f, 1};
      s.waxes = {{1, 0.45f, 0.6f, 1},
                 {0.95f, 0.2f, 0.35f, 1},
                 {1, 0.8f, 0.88f, 1},
                 {0.85f, 0.55f, 0.95f, 1}};
      s.walls = {1, 0.92f, 0.94f, 1};
      s.roofs = {0.9f, 0.25f, 0.42f, 1};
      s.clouds = {1, 0.9f, 0.95f, 1};
      break;
    case ThemeType::spring_break_theme:
      s.name = "spring_break";
      s.meadow = {0.98f, 0.88f, 0.62f, 1};
      s.pillar = {0.95f, 0.9f, 0.8f, 1};
      s.kerb = {0.1f, 0.7f, 0.8f, 1};
      s.leaves = {0.3f, 0.8f, 0.3f, 1};
      s.trunk = {0.6f, 0.44f, 0.26f, 1};
      s.waxes = {
          {1, 0.5f, 0.4f, 1}, {0.3f, 0.8f, 0.9f, 1}, {1, 0.85f, 0.3f, 1}, {0.6f, 0.9f, 0.4f, 1}};
      s.walls = {1, 0.98f, 0.92f, 1};
      s.roofs = {0.2f, 0.65f, 0.85f, 1};
      s.clouds = {1, 1, 1, 1};
      break;
  }
  return s;
}

// The scenery of each level background takes the season's colours through its shared
// materials, so every prop beside the track turns at once; the normal theme gives the
// style's own back.
void AddSceneryRestyle(ThemeMaterialList& list, const std::vector<std::string>& backgrounds) {
  // Both maps outlive the call, so a later scene reuses the styles and kerb textures instead of
  // making them again.
  static std::map<ThemeType, SceneryStyle> seasons;
  static std::map<ThemeType, std::shared_ptr<engine::Texture>> kerbs;
  // A new entry starts as a default style and is filled right below. On later calls added is
  // false, so the style is neither rebuilt nor registered twice.
  auto [at, added] = seasons.try_emplace(list.ThemeType);
  if (added) {
    at->second = SeasonScenery(list.ThemeType);
    kerbs[list.ThemeType] = KerbStripes(at->second.kerb);
    // A level file may name a season's land as its own background, too.
    if (list.ThemeType != ThemeType::normal_theme) RegisterSceneryStyle(at->second);
  }
  // References into a std::map stay valid when other entries are added.
  const SceneryStyle& season = at->second;
  for (const std::string& background : backgrounds) {
    // The background's style says which materials are changed, the season says to what colour.
    const SceneryStyle& style = FindSceneryStyle(background);
    auto restyle = [&](const std::string& part, const Color& color) {
      Data::MaterialData data;
      data.Material = SceneryMaterial(style, part);
      data.AlbedoColor = color;
      list.MaterialDatas.push_back(std::move(data));
    };
    const std::pair<const char*, Color> parts[] = {
        {"meadow", season.meadow}, {"pillar", season.pillar}, {"leaves", season.leaves},
        {"trunk", season.trunk},   {"walls", season.walls},   {"roofs", season.roofs},
        {"clouds", season.clouds}};
    for (const auto& [part, color] : parts) restyle(part, color);
    // Every giant candle's wax: a prop names one of a hundred, each a colour of the style.
    for (size_t i = 0; i < 100 && !season.waxes.empty(); ++i) {
      // The colours repeat: with four waxes, wax0, wax4 and wax96 take the first and wax99 takes
      // the fourth (99 % 4 = 3). The loop condition also tests for an empty list, which would
      // otherwise mean a remainder by zero.
      restyle("wax" + std::to_string(i), season.waxes[i % season.waxes.size()]);
    }
    Data::MaterialData kerb;
    kerb.Material = SceneryMaterial(style, "kerb");
    // The stripes carry the season's colour in their texture, so no albedo colour is set here. The
    // map entry exists by now, made by this call or an earlier one.
    kerb.AlbedoTexture = kerbs[list.ThemeType];
    list.MaterialDatas.push_back(std::move(kerb));
  }
}

// Makes one list per theme. A list holds 5 entries for the palette and, for each background, 7
// parts, 100 waxes and a kerb: two backgrounds give 5 + 2 * 108 = 221, provided the season has
// waxes.
void AddMaterialLists(ThemeManager& themes, const std::vector<std::string>& backgrounds) {
  const Palette& base = kPalettes[0];
  for (ThemeType theme : kThemeTypes) {
    const Palette& p = kPalettes[static_cast<int>(theme)];
    ThemeMaterialList list;
    list.ThemeType = theme;
    const Color none{0, 0, 0, 1};
    // The first argument comes from the normal palette in every theme, since it finds the
    // material; the second is this theme's colour. Among these five the leaves alone can glow.
    list.MaterialDatas = {Restyle(base.meadow, p.meadow, none), Restyle(base.hill, p.hill, none),
                          Restyle(base.farHill, p.farHill, none),
                          Restyle(base.trunk, p.trunk, none),
                          Restyle(base.leaves, p.leaves, p.leavesGlow)};
    AddSceneryRestyle(list, backgrounds);
    themes._themeList.ThemeMaterialList.push_back(std::move(list));
  }
}

// The track keeps an event's texture: only its colour follows the theme.
void AddTrackFollower(GameObject& owner) {
  ThemeMaterialController& track = owner.AddComponent<ThemeMaterialController>();
  track._sharedMaterial = SceneKit::SharedLitMaterial(TrackObjectRegistry::kTrackColor);
  for (ThemeType theme : kThemeTypes) {
    // The look leaves its textures null and its glow at alpha 0, and ThemeMaterialController skips
    // both, so the colour is the one thing it writes.
    ThemeMaterialData look;
    look.AlbedoColor = kPalettes[static_cast<int>(theme)].track;
    track._themeDatas.push_back({theme, {look}});
  }
}

// ---- objects ----------------------------------------------------------------------------

void Draw(GameObject& object, const std::shared_ptr<engine::Mesh>& mesh, const Color& color,
          const Color& glow = Color{0, 0, 0, 0}) {
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
  std::shared_ptr<engine::Material> material = SceneKit::SharedLitMaterial(color);
  // A glow with alpha 0, the default, means a plain material. Otherwise a copy gets the glow,
  // because setting it on the shared material would light up whatever else has that colour.
  if (glow.a != 0) {
    // One glowing material per colour pair, shared like the plain ones.
    static std::map<std::tuple<float, float, float, float, float, float>,
                    std::shared_ptr<engine::Material>>
        glowing;
    // The key leaves out alpha, so pairs that differ in nothing else share a material. The callers
    // here pass 1 for both.
    auto& slot = glowing[{color.r, color.g, color.b, glow.r, glow.g, glow.b}];
    if (!slot) {
      slot = std::make_shared<engine::Material>(*material);
      slot->SetColor("_EmissionColor", glow);
    }
    material = slot;
  }
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterials({material});
}

const std::shared_ptr<engine::Mesh>& Ball() {
  // A capsule without a straight part is a ball. Its radius of 0.5 makes the diameter 1, so an
  // object's local scale reads directly as its size.
  static const auto mesh = engine::MeshBuilder::Capsule(0.5f, 0, 16, 6);
  return mesh;
}

const std::shared_ptr<engine::Mesh>& Heart() {
  static const auto mesh = [] {
    engine::MeshBuilder::PrismDef def;
    def.outline = engine::MeshBuilder::HeartOutline(1.6f);
    def.height = 0.35f;
    def.name = "ThemeHeart";
    return engine::MeshBuilder::Prism(def);
  }();
  return mesh;
}

// The pieces are laid out for size 1 and scaled together by the parent. The body is 0.85 tall
// around y 0.4, so it reaches from -0.025 to 0.825: slightly sunk into the ground, with the stem
// rooted in its top.
void Pumpkin(GameObject& parent, const Vec3& at, float size) {
  GameObject& pumpkin = SceneKit::Piece("Pumpkin", parent, at);
  pumpkin.transform().SetLocalScale(Vec3(size));
  GameObject& body = SceneKit::Piece("Body", pumpkin, {0, 0.4f, 0});
  body.transform().SetLocalScale({1.3f, 0.85f, 1.3f});
  Draw(body, Ball(), Color{0.95f, 0.5f, 0.1f, 1}, Color{0.35f, 0.12f, 0, 1});
  SceneKit::AddCylinder(SceneKit::Piece("Stem", pumpkin, {0, 0.85f, 0}), 0.08f, 0.3f,
                        Color{0.3f, 0.45f, 0.15f, 1});
  // The carved face towards the runner, lit from inside.
  for (float x : {-0.22f, 0.22f}) {
    // At this point the body's surface lies near z -0.59. The eye spans -0.645 to -0.595, so it
    // sits just in front; moved much further back it would vanish inside. The 45 degree turn makes
    // the square a diamond.
    GameObject& eye = SceneKit::Piece("Eye", pumpkin, {x, 0.5f, -0.62f});
    eye.transform().SetLocalEulerAngles({0, 0, 45});
    static const auto eyeMesh = engine::MeshBuilder::Box({0.16f, 0.16f, 0.05f});
    Draw(eye, eyeMesh, Color{1, 0.9f, 0.3f, 1}, Color{1, 0.75f, 0.2f, 1});
  }
  static const auto mouthMesh = engine::MeshBuilder::Box({0.5f, 0.1f, 0.05f});
  Draw(SceneKit::Piece("Mouth", pumpkin, {0, 0.28f, -0.6f}), mouthMesh, Color{1, 0.9f, 0.3f, 1},
       Color{1, 0.75f, 0.2f, 1});
}

void Snowman(GameObject& parent, const Vec3& at, float size) {
  GameObject& man = SceneKit::Piece("Snowman", parent, at);
  man.transform().SetLocalScale(Vec3(size));
  const Color snow{0.97f, 0.98f, 1.0f, 1};
  GameObject& low = SceneKit::Piece("Low", man, {0, 0.5f, 0});
  Draw(low, Ball(), snow);
  // The head is 0.65 across around y 1.2, so its underside at 0.875 sinks into the lower ball,
  // whose top is at 1. The hat overlaps the head in the same way, leaving no gaps.
  GameObject& high = SceneKit::Piece("High", man, {0, 1.2f, 0});
  high.transform().SetLocalScale(Vec3(0.65f));
  Draw(high, Ball(), snow);
  GameObject& nose = SceneKit::Piece("Nose", man, {0, 1.22f, -0.38f});
  // Tips the cylinder from upright to lying along z, so it sticks out of the face.
  nose.transform().SetLocalEulerAngles({90, 0, 0});
  SceneKit::AddCylinder(nose, 0.05f, 0.25f, Color{1, 0.5f, 0.1f, 1});
  SceneKit::AddCylinder(SceneKit::Piece("Hat", man, {0, 1.62f, 0}), 0.22f, 0.3f,
                        Color{0.85f, 0.15f, 0.18f, 1});
}

void Present(GameObject& parent, const Vec3& at, int seed) {
  const Color wraps[3] = {{0.86f, 0.16f, 0.2f, 1}, {0.16f, 0.6f, 0.3f, 1}, {0.95f, 0.78f, 0.2f, 1}};
  GameObject& box = SceneKit::Piece("Present", parent, at);
  // The seed gives a repeatable turn below 90 degrees: seed 5 gives 115 % 90 = 25. It must not be
  // negative, as it also indexes the wraps.
  box.transform().SetLocalEulerAngles({0, float(seed * 23 % 90), 0});
  SceneKit::AddBox(SceneKit::Piece("Box", box, {0, 0.35f, 0}), Vec3(0.7f), wraps[seed % 3]);
  // Slightly larger than the box (0.72 against 0.7), so the ribbon shows on the outside instead of
  // sharing the box's faces and flickering.
  SceneKit::AddBox(SceneKit::Piece("Ribbon", box, {0, 0.35f, 0}), {0.72f, 0.72f, 0.16f},
                   Color{1, 1, 1, 1});
}

// Fairy lights along the track's edge: small glowing bulbs in turn.
void Lights(GameObject& parent, float x, float start, float length) {
  const Color bulbs[4] = {
      {1, 0.25f, 0.25f, 1}, {0.3f, 1, 0.4f, 1}, {1, 0.85f, 0.3f, 1}, {0.35f, 0.6f, 1, 1}};
  int i = 0;
  // The end is exclusive: a length of 20 from -6 puts 7 bulbs at -6, -3 and so on up to 12.
  for (float z = start; z < start + length; z += 3, ++i) {
    GameObject& bulb = SceneKit::Piece("Bulb", parent, {x, 0.25f, z});
    bulb.transform().SetLocalScale(Vec3(0.32f));
    const Color c = bulbs[i % 4];
    Draw(bulb, Ball(), c, Color{c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1});
  }
}

void HeartPost(GameObject& parent, const Vec3& at, float size, int seed) {
  GameObject& heart = SceneKit::Piece("Heart", parent, at);
  heart.transform().SetLocalScale(Vec3(size));
  // The prism is tipped by -90 degrees to stand upright. The last angle leans it: seeds 0, 1 and 2
  // give -12, 0 and 12 degrees.
  heart.transform().SetLocalEulerAngles({-90, 0, float(seed % 3 - 1) * 12.0f});
  const Color reds[2] = {{0.92f, 0.2f, 0.35f, 1}, {1.0f, 0.5f, 0.68f, 1}};
  // A remainder keeps the sign of the seed in C++, so a negative seed has to be even here; an odd
  // one would index before the array.
  Draw(heart, Heart(), reds[seed % 2], Color{0.2f, 0.02f, 0.06f, 1});
}

void Umbrella(GameObject& parent, const Vec3& at, int seed) {
  GameObject& umbrella = SceneKit::Piece("Umbrella", parent, at);
  umbrella.transform().SetLocalEulerAngles({0, 0, float(seed % 3 - 1) * 8.0f});
  SceneKit::AddCylinder(SceneKit::Piece("Pole", umbrella, {0, 1.1f, 0}), 0.06f, 2.2f,
                        Color{0.95f, 0.95f, 0.95f, 1});
  const Color tops[3] = {{1, 0.35f, 0.35f, 1}, {0.2f, 0.7f, 0.9f, 1}, {1, 0.8f, 0.2f, 1}};
  // A stepped cone of three discs reads as a canopy, not a table top.
  const float radii[3] = {1.25f, 0.85f, 0.42f};
  // The discs are 0.14 thick and 0.14 apart, so they stack without gaps, and the pole's top at 2.2
  // ends hidden inside them.
  for (int k = 0; k < 3; ++k) {
    SceneKit::AddCylinder(SceneKit::Piece("Top", umbrella, {0, 2.1f + 0.14f * float(k), 0}),
                          radii[k], 0.14f, tops[seed % 3]);
  }
}

// A disc in the far picture (units of the plane distance), facing the camera.
void Disc(GameObject& parent, const char* name, float x, float y, float radius,
          const Color& color) {
  GameObject& disc = SceneKit::Piece(name, parent, {x, y, 0.005f});
  // Turns the cylinder's flat side from up to facing along z. The scale below therefore sets the
  // radius through x and z, while y stays the thickness.
  disc.transform().SetLocalEulerAngles({90, 0, 0});
  static const auto mesh = engine::MeshBuilder::Cylinder(1, 0.004f, 32);
  disc.transform().SetLocalScale({radius, 1, radius});
  // The colour is used as glow too, so the disc stays bright whatever the scene's light.
  Draw(disc, mesh, color, color);
}

// A null member means the scene has no such place, and the builders skip that group of props.
struct Holders {
  GameObject* track = nullptr;   // beside the track (in the decoration)
  GameObject* street = nullptr;  // by the stores
  GameObject* sky = nullptr;     // in the far picture
};

// One parent per season and place, so that hiding three objects hides the whole season.
Holders Holder(const ThemeScene& scene, const char* name) {
  engine::World& world = engine::World::Current();
  Holders h;
  if (scene.decor) h.track = &world.CreateGameObject(name, &scene.decor->transform());
  if (scene.street) h.street = &world.CreateGameObject(name, &scene.street->transform());
  if (scene.farPicture) h.sky = &world.CreateGameObject(name, &scene.farPicture->transform());
  return h;
}

// Along both edges of the track every `step` units, a little off the track.
template <class F>
void AlongTrack(const ThemeScene& scene, GameObject* holder, float step, F place) {
  if (!holder) return;
  // One count serves both edges, so the pieces of a pair get the same variation. It depends on
  // nothing random, so the same scene is dressed the same way each time.
  int i = 0;
  for (float z = scene.start + 10; z < scene.start + scene.length; z += step, ++i) {
    // With start 0 and step 16, the first pair stands at x -6.6, z 2 and x 6.6, z 18; the next at
    // x -7.4, z 18 and x 7.4, z 34. The half step shifts the edges against each other, and the
    // count moves every second pair 0.8 further out.
    for (float side : {-1.0f, 1.0f})
      place(*holder, Vec3(side * (6.6f + float(i % 2) * 0.8f), -1.1f, z + side * step * 0.5f), i);
  }
}

std::vector<engine::Ref<GameObject>> Refs(const Holders& h) {
  std::vector<engine::Ref<GameObject>> out;
  for (GameObject* o : {h.track, h.street, h.sky}) {
    if (o) out.emplace_back(*o);
  }
  return out;
}

Holders Halloween(const ThemeScene& scene) {
  Holders h = Holder(scene, "HalloweenObjects");
  // Sizes run 1.2, 1.6, 2.0 and repeat.
  AlongTrack(scene, h.track, 16, [](GameObject& at, const Vec3& p, int i) {
    Pumpkin(at, p, 1.2f + 0.4f * float(i % 3));
  });
  if (h.street) {
    for (float side : {-1.0f, 1.0f}) {
      for (float z : {-2.5f, 4.2f, 10.5f}) Pumpkin(*h.street, {side * 5.6f, 0, z}, 1.5f);
    }
  }
  if (h.sky) Disc(*h.sky, "Moon", 0.3f, 0.07f, 0.045f, Color{1, 0.95f, 0.8f, 1});
  return h;
}

Holders Christmas(const ThemeScene& scene) {
  Holders h = Holder(scene, "ChristmasObjects");
  AlongTrack(scene, h.track, 22, [](GameObject& at, const Vec3& p, int i) {
    if (i % 2 == 0) {
      Snowman(at, p, 1.6f);
    } else {
      Present(at, p, i);
    }
  });
  if (h.track) {
    // The bulbs stand at 5.4, inside the props, which begin at 6.6. The run of 330 units makes 110
    // bulbs per edge.
    for (float side : {-1.0f, 1.0f}) Lights(*h.track, side * 5.4f, scene.start + 20, 330);
  }
  if (h.street) {
    for (float side : {-1.0f, 1.0f}) {
      Snowman(*h.street, {side * 5.7f, 0, 4.2f}, 1.5f);
      // The seeds pick the wrap: green on the right, yellow on the left.
      Present(*h.street, {side * 5.2f, 0, -2.5f}, side > 0 ? 1 : 2);
      Snowman(*h.street, {side * 5.9f, 0, 10.5f}, 1.4f);
    }
    for (float side : {-1.0f, 1.0f}) Lights(*h.street, side * 5.6f, -6, 20);
  }
  return h;
}

Holders Valentines(const ThemeScene& scene) {
  Holders h = Holder(scene, "ValentinesObjects");
  AlongTrack(scene, h.track, 14, [](GameObject& at, const Vec3& p, int i) {
    // AlongTrack places things at y -1.1, so the lift puts the hearts' centres at 0.1 or 0.4.
    HeartPost(at, p + Vec3(0, 1.2f + 0.3f * float(i % 2), 0), 1.1f + 0.3f * float(i % 3), i);
  });
  if (h.street) {
    for (float side : {-1.0f, 1.0f}) {
      // The z value becomes the seed: -2, 4 and 10 are all even, which HeartPost needs for the
      // negative one.
      for (float z : {-2.5f, 4.2f, 10.5f})
        HeartPost(*h.street, {side * 5.6f, 1.4f, z}, 1.2f, int(z));
    }
  }
  return h;
}

Holders SpringBreak(const ThemeScene& scene) {
  Holders h = Holder(scene, "SpringBreakObjects");
  AlongTrack(scene, h.track, 15, [](GameObject& at, const Vec3& p, int i) {
    // The palm goes 3 units further out than the umbrella at the same place, on whichever side the
    // point lies, so 6.6 becomes 9.6.
    GameObject& spot = SceneKit::Piece("PalmSpot", at, p + Vec3(p.x > 0 ? 3.0f : -3.0f, 0, 0));
    SummerEventPieces::BuildPalm(spot, 5 + float(i % 2), i);
    if (i % 3 == 0) Umbrella(at, p, i);
  });
  if (h.street) {
    for (float side : {-1.0f, 1.0f}) {
      GameObject& spot = SceneKit::Piece("PalmSpot", *h.street, {side * 6.2f, 0, 10.5f});
      SummerEventPieces::BuildPalm(spot, 4, side > 0 ? 1 : 2);
      Umbrella(*h.street, {side * 5.6f, 0, 4.2f}, side > 0 ? 0 : 1);
    }
  }
  if (h.sky) Disc(*h.sky, "Sun", -0.3f, 0.07f, 0.05f, Color{1, 0.86f, 0.3f, 1});
  return h;
}

}  // namespace

ThemeManager& BuildThemes(const ThemeScene& scene) {
  GameObject& object = engine::World::Current().CreateGameObject("ThemeManager");
  ThemeManager& themes = object.AddComponent<ThemeManager>();
  themes._defaultFogColor = scene.levelFog;
  // Taken from the live render settings, so this has to run before a theme changes the ambient
  // light; otherwise that theme's light would become the normal one.
  themes._defaultAmbientColor = engine::World::Current().renderSettings().ambientColor;
  themes._halloweenSkyBox = SkyOf("HalloweenSky", {0.14f, 0.07f, 0.28f, 1}, {0.98f, 0.55f, 0.3f, 1},
                                  {0.3f, 0.14f, 0.22f, 1});
  themes._christmasSkyBox = SkyOf("ChristmasSky", {0.32f, 0.46f, 0.74f, 1},
                                  {0.76f, 0.83f, 0.94f, 1}, {0.8f, 0.86f, 0.95f, 1});
  // The same colour as the horizon of the Christmas sky, so distant scenery fades into it without
  // a visible edge.
  themes._christmasFogColor = Color{0.76f, 0.83f, 0.94f, 1};
  themes._valentinesSkyBox = SkyOf("ValentinesSky", {0.95f, 0.55f, 0.72f, 1},
                                   {1.0f, 0.85f, 0.9f, 1}, {0.95f, 0.75f, 0.82f, 1});
  themes._valentinesFogColor = Color{1.0f, 0.84f, 0.9f, 1};
  themes._valentinesAmbientColor = Color{0.62f, 0.5f, 0.56f, 1};
  // The lists have to be in place before the manager's Start, because Initialize looks up the
  // active list's index there.
  AddMaterialLists(themes, scene.sceneryStyles);
  AddTrackFollower(object);

  ThemeGameObjectController& objects = object.AddComponent<ThemeGameObjectController>();
  // Must be in the same order as seasonal below, as the loop pairs the two arrays by index.
  const Holders seasons[4] = {Halloween(scene), Christmas(scene), Valentines(scene),
                              SpringBreak(scene)};
  const ThemeType seasonal[4] = {ThemeType::halloween_theme, ThemeType::christmas_theme,
                                 ThemeType::valentines_theme, ThemeType::spring_break_theme};
  for (int i = 0; i < 4; ++i) {
    // The normal theme gets no record, so when it is active no record matches and the holders of
    // all four seasons are hidden.
    objects._themeGameObjectDatas.push_back({seasonal[i], Refs(seasons[i])});
    for (GameObject* o : {seasons[i].track, seasons[i].street, seasons[i].sky}) {
      if (o) SceneKit::WithoutShadows(*o);
    }
  }
  return themes;
}

bool SceneNeedsThemes(bool switchAsked) {
  // When a switch is asked for, the stored theme is not read at all. A stored text that names no
  // theme counts as the normal one.
  return switchAsked || ThemeManager::StoredTheme() != ThemeType::normal_theme;
}
