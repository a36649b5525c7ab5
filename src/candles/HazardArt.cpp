/*
 * Builds the detailed look of the saw, knife, crusher, burning and melting stations and of the
 * coin. Each Dress function hides the plain shapes, opens a cosmetic scope, then hangs joined
 * meshes, materials and effects on the objects it was given, so parts hung on a moving object move
 * with it. Many meshes sit in static maps keyed by their dimensions in hundredths, so stations of
 * equal size share one. Effects a station already owns are retuned in place rather than replaced.
 */
#include "candles/HazardArt.h"

#include <cmath>
#include <map>
#include <numbers>

#include "candles/ShineTweener.h"
#include "candles/StationLooks.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace looks = StationLooks;
namespace mb = engine::MeshBuilder;

namespace HazardArt {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
const Color kFrame{0.32f, 0.3f, 0.34f, 1};
const Color kRedPaint{0.86f, 0.16f, 0.14f, 1};
const Color kHot{1.0f, 0.42f, 0.1f, 1};
const Color kCoal{0.13f, 0.09f, 0.08f, 1};
const Color kMolten{0.92f, 0.32f, 0.22f, 1};

// Seeds of the hazards' own effects (any fixed numbers: the game's stream stays alone).
constexpr uint64_t kSeedSparks = 201, kSeedEmbers = 202, kSeedMeltDrips = 204;

// Common base for the continuous effects: a steady rate and no burst. Callers pick a cap above
// rate times longest lifetime, or new particles would have no room.
engine::ParticleSettings Looping(float rate, int maxParticles) {
  engine::ParticleSettings s;
  s.looping = true;
  s.playOnAwake = true;
  s.duration = 1;
  s.burstCount = 0;
  s.emissionRate = rate;
  s.maxParticles = maxParticles;
  return s;
}

// A saw blade of hooked teeth round a disc, lying in XZ (turned upright by its parent).
std::shared_ptr<engine::Mesh> SawBladeMesh(float radius) {
  static std::map<int, std::shared_ptr<engine::Mesh>> cache;
  // A reference into the map: a new key starts as a null pointer, and the assignment at the end
  // fills the cache. Radii that truncate to the same hundredth share the first mesh built, so it
  // must not be altered afterwards.
  auto& mesh = cache[int(radius * 100)];
  if (mesh) return mesh;
  const int teeth = 18;
  std::vector<Vec2> outline;
  // Each tooth takes 20 degrees: its tip lies on the full radius and its root 15 degrees on at
  // 0.84 of it. The remaining 5 degrees back up to the next tip make the steep face that gives the
  // hook. At radius 1.2 the roots lie at about 1.01.
  for (int k = 0; k < teeth; ++k) {
    const float a = kTau * float(k) / float(teeth), step = kTau / float(teeth);
    outline.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    const float b = a + step * 0.75f;
    outline.emplace_back(std::cos(b) * radius * 0.84f, std::sin(b) * radius * 0.84f);
  }
  // Thick enough to see edge on, with a broad red hub standing out of both faces.
  const auto disc = mb::Prism({outline, 0.12f, 5, "SawTeeth"});
  const auto hub = mb::Cylinder(radius * 0.34f, 0.4f, 16);
  // Slightly longer than the hub (0.44 against 0.4), so the bolt heads show 0.02 on either face.
  // At 0.16 of the radius, and 0.06 thick, they stay well inside the hub's 0.34.
  const auto bolt = mb::Cylinder(radius * 0.06f, 0.44f, 8);
  // The last number of each part picks a material by its place in the list given to looks::Draw:
  // here 0 is steel, 1 red paint and 2 dark steel. Change the two orders together.
  std::vector<mb::MeshPart> parts = {{disc, engine::Mat4(1), 0}, {hub, engine::Mat4(1), 1}};
  for (int k = 0; k < 4; ++k) {
    const float a = kTau * float(k) / 4;
    parts.push_back(
        {bolt, mb::Pose({std::cos(a) * radius * 0.16f, 0, std::sin(a) * radius * 0.16f}), 0});
  }
  // Slots cut towards the rim, painted dark, so the turning shows.
  const auto slot = mb::Box({radius * 0.35f, 0.08f, 0.05f});
  for (int k = 0; k < 3; ++k) {
    const float a = kTau * float(k) / 3;
    parts.push_back({slot,
                     mb::Pose({std::cos(a) * radius * 0.55f, 0, std::sin(a) * radius * 0.55f},
                              {0, -glm::degrees(a), 0}),
                     2});
  }
  mesh = mb::Join(parts, "SawBlade");
  return mesh;
}

// The blade of a knife across the track (along X): a thick spine behind, a bevelled edge
// facing the coming candles (-Z).
std::shared_ptr<engine::Mesh> KnifeBladeMesh(float width) {
  static std::map<int, std::shared_ptr<engine::Mesh>> cache;
  auto& mesh = cache[int(width * 100)];
  if (mesh) return mesh;
  // The first value is the thickness and the second the depth: the bevel starts at -0.1 and closes
  // to a point at -0.26.
  const std::vector<Vec2> section = {
      {-0.04f, 0.24f}, {-0.025f, -0.1f}, {0, -0.26f}, {0.025f, -0.1f}, {0.04f, 0.24f}};
  const auto blade = mb::Prism({section, width, 5, "KnifeBlade"});
  const auto spine = mb::Box({width, 0.09f, 0.06f});
  // The prism is built along Y, so a quarter turn about Z lays its length along X. The spine spans
  // 0.22 to 0.28 in depth and overlaps the blade's back at 0.24, leaving no gap.
  mesh = mb::Join({{blade, mb::Pose(Vec3(0), {0, 0, -90}), 0}, {spine, mb::Pose({0, 0, 0.25f}), 1}},
                  "Knife");
  return mesh;
}

std::shared_ptr<engine::Mesh> RamMesh(const Vec3& size) {
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> cache;
  auto& mesh = cache[{int(size.x * 100), int(size.z * 100)}];
  if (mesh) return mesh;
  // One unit cube serves for all the boxes: the third argument of Pose scales it, so that argument
  // reads directly as the part's size.
  const auto box = mb::Box(Vec3(1));
  const auto rod = mb::Cylinder(0.12f, 3.6f, 12);
  std::vector<mb::MeshPart> parts = {
      // The block, its top plate, the warning band and the teeth underneath.
      {box, mb::Pose({0, 0.1f, 0}, Vec3(0), {size.x, size.y - 0.2f, size.z}), 0},
      {box, mb::Pose({0, size.y * 0.5f - 0.05f, 0}, Vec3(0), {size.x * 0.9f, 0.1f, size.z * 0.9f}),
       0},
      {box, mb::Pose({0, 0.05f, 0}, Vec3(0), {size.x + 0.04f, 0.3f, size.z + 0.04f}), 2},
  };
  for (int k = 0; k < 4; ++k) {
    // Centres the four teeth on the block, at 0.12 and 0.36 of its depth to either side; a depth
    // of 2 gives -0.72, -0.24, 0.24 and 0.72.
    const float z = (float(k) - 1.5f) * size.z * 0.24f;
    parts.push_back(
        {box, mb::Pose({0, -size.y * 0.5f + 0.05f, z}, Vec3(0), {size.x * 0.96f, 0.1f, 0.14f}), 1});
  }
  for (float x : {-size.x * 0.3f, size.x * 0.3f}) {
    // Half the rod's 3.6 length is added to the block's top, so the rod starts there and rises
    // from it. The X offsets must match those of the cylinders in DressCrusher.
    parts.push_back({rod, mb::Pose({x, size.y * 0.5f + 1.8f, 0}), 1});
  }
  mesh = mb::Join(parts, "CrusherRam");
  return mesh;
}

// The tiling clouds the glowing looks light their cracks by.
std::shared_ptr<engine::Texture> EmberPattern() {
  // Built on first use, then shared by the ember bed and the heater coils.
  static const std::shared_ptr<engine::Texture> pattern = [] {
    engine::NoiseTextureDef def;
    def.size = 64;
    def.seed = 31;
    def.cells = 4;
    def.octaves = 3;
    def.name = "Embers";
    return engine::MakeNoiseTexture(def);
  }();
  return pattern;
}

std::shared_ptr<engine::Mesh> CoinMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    mb::LatheDef coin;
    // Pairs of radius and height, running from the centre of the underside round the rim to the
    // centre of the top. The top drops from 0.06 to 0.04 inside radius 0.33, which leaves a raised
    // lip; the underside is flat.
    coin.profile = {{0, -0.06f},    {0.42f, -0.06f}, {0.45f, -0.04f}, {0.45f, 0.04f},
                    {0.42f, 0.06f}, {0.35f, 0.06f},  {0.33f, 0.04f},  {0, 0.04f}};
    coin.segments = 20;
    coin.smoothAngle = 30;
    coin.name = "Coin";
    return mb::Lathe(coin);
  }();
  return mesh;
}

}  // namespace

void DressSaw(GameObject& station, GameObject& disc, float radius) {
  looks::HideBlockout(station);
  // Lasts until the function returns, so whatever it is to cover has to be added after this line.
  engine::CosmeticScope cosmetic;
  // The slot it runs in, edged with warning stripes.
  const float slotLength = radius * 2 + 0.6f;
  static std::map<int, std::shared_ptr<engine::Mesh>> housings;
  // The radius alone is enough as a key because the slot length follows from it: radius 1.2 gives
  // a slot of 3.0 and rails of 3.3.
  auto& housingMesh = housings[int(radius * 100)];
  if (!housingMesh) {
    const auto box = mb::Box(Vec3(1));
    // The slot, striped rails beside it and the motor at its near end.
    housingMesh = mb::Join(
        {{box, mb::Pose(Vec3(0), Vec3(0), {0.34f, 0.08f, slotLength}), 0},
         {box, mb::Pose({-0.3f, 0, 0}, Vec3(0), {0.26f, 0.1f, slotLength + 0.3f}), 1},
         {box, mb::Pose({0.3f, 0, 0}, Vec3(0), {0.26f, 0.1f, slotLength + 0.3f}), 1},
         {box, mb::Pose({0.55f, 0.25f, -slotLength * 0.5f}, Vec3(0), {0.5f, 0.5f, 0.7f}), 2}},
        "SawHousing");
  }
  looks::Draw(
      looks::Part("Slot", station, Vec3(0, 0.04f, 0)), housingMesh,
      {looks::DarkSteel(), looks::HazardStripes(), looks::Shared("Lit", Color{1, 0.78f, 0.1f, 1})});

  // Hung on the disc because that is the transform GroundSaw spins; on the station the teeth would
  // stand still.
  GameObject& teeth = looks::Part("Teeth", disc);
  teeth.transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // the disc's axis along Z
  looks::Draw(teeth, SawBladeMesh(radius),
              {looks::Steel(), looks::Shared("Lit", kRedPaint), looks::DarkSteel()});
  // The blur of its teeth: drawn on the unturning blade, it sweeps round by itself.
  if (engine::Transform* blade = disc.transform().Parent()) {
    // A disc without a parent simply gets no blur.
    GameObject& blur = looks::Part("Blur", blade->gameObject());
    blur.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    auto blurMaterial = looks::Shared("SpinBlur", Color{0.92f, 0.94f, 1.0f, 0.7f});
    blurMaterial->SetTransparent(true);
    static std::map<int, std::shared_ptr<engine::Mesh>> blurs;
    auto& blurMesh = blurs[int(radius * 100)];
    // A little wider and thicker than the toothed disc (0.14 against 0.12), so it encloses the
    // teeth while the 0.4 hub still stands out of it.
    if (!blurMesh) blurMesh = mb::Cylinder(radius * 1.03f, 0.14f, 32);
    looks::Draw(blur, blurMesh, {blurMaterial}).castShadows = false;
  }

  // Sparks where the teeth come up out of the slot, thrown towards the runner in a fan that
  // reads from far off: the blade stands along the track, so the camera sees it edge-on.
  engine::ParticleSettings s = Looping(110, 72);
  // At 110 a second and at most 0.55 s of life, about 61 sparks are alive at once, under the cap
  // of 72.
  s.startLifetime = {0.25f, 0.55f};
  s.startSpeed = {4, 9};
  s.startSize = {0.14f, 0.26f};
  s.startColor = Color{1, 0.85f, 0.4f, 1};
  s.endTint = Color{1, 0.35f, 0.1f, 1};
  s.spreadAngle = 30;
  s.gravityModifier = 1.2f;
  s.stretch = 0.035f;
  s.blend = engine::ParticleBlend::Additive;
  const float rise = 0.2f;
  // Half the chord the blade cuts at station level, with its centre 0.2 above it as BuildSaw
  // places it: radius 1.2 gives the root of 1.44 - 0.04, about 1.18. The floor of 0.01 keeps the
  // root real for a radius under 0.2.
  const float emerge = std::sqrt(std::max(radius * radius - rise * rise, 0.01f));
  engine::ParticleEffect& sparks = looks::Effect(station, "Sparks", s, kSeedSparks);
  sparks.transform().SetLocalPosition(Vec3(0, 0.08f, -emerge));
  // Effects throw along their own up axis, so this leans the spray towards -Z, where the candles
  // come from: about 0.57 up for 0.82 forward.
  sparks.transform().SetLocalEulerAngles(Vec3(-55, 0, 0));
}

void DressKnife(GameObject& station, GameObject& blade, float height, float width) {
  looks::HideBlockout(station);
  engine::CosmeticScope cosmetic;
  // Clamps at both ends, striped, with their motors on top.
  static std::map<int, std::shared_ptr<engine::Mesh>> clamps;
  // Keyed by height only: the width moves the clamps apart but does not change their shape.
  auto& clamp = clamps[int(height * 100)];
  if (!clamp) {
    const auto box = mb::Box(Vec3(1));
    clamp = mb::Join(
        {{box, mb::Pose({0, (height + 0.4f) * 0.5f, 0}, Vec3(0), {0.3f, height + 0.4f, 0.5f}), 0},
         {box, mb::Pose({0, height + 0.5f, 0}, Vec3(0), {0.44f, 0.26f, 0.6f}), 1},
         {box, mb::Pose({0, 0.06f, 0}, Vec3(0), {0.5f, 0.12f, 0.7f}), 1}},
        "KnifeClamp");
  }
  // The posts are 0.3 wide and stand 0.15 beyond the blade's ends, so their inner faces meet it:
  // at width 4 the centres are at 2.15 and the faces at 2.0.
  for (float x : {-width * 0.5f - 0.15f, width * 0.5f + 0.15f}) {
    looks::Draw(looks::Part("Clamp", station, Vec3(x, 0, 0)), clamp,
                {looks::HazardStripes(), looks::DarkSteel()});
  }
  // Warning lamps on the clamps.
  static const auto lamp = mb::Sphere(0.13f, 10, 5);
  // The lamp's height follows the motor box: at blade height 0.8 the box tops out at 1.43 and the
  // lamp, centred at 1.55 with radius 0.13, starts at 1.42 and so rests on it.
  for (float x : {-width * 0.5f - 0.15f, width * 0.5f + 0.15f}) {
    looks::Draw(looks::Part("Lamp", station, Vec3(x, height + 0.75f, 0)), lamp,
                {looks::Shared("Unlit", Color{1, 0.2f, 0.15f, 1})});
  }
  // The blade, tipped a little towards the runner so its face and edge catch the eye.
  GameObject& shape = looks::Part("BladeShape", blade);
  // The -90 cancels the quarter turn BuildKnife gave the blade object, which leaves a tilt of 35
  // degrees. It has to change if that turn does.
  shape.transform().SetLocalEulerAngles(Vec3(-90 + 35, 0, 0));
  // A material of its own rather than a shared one, so the faint glow set here stays on this
  // knife.
  auto edge = std::make_shared<engine::Material>("Metal", "KnifeEdge");
  edge->SetMainColor(Color{0.9f, 0.93f, 1.0f, 1});
  edge->SetColor("_EmissionColor", Color{0.18f, 0.2f, 0.24f, 1});
  looks::Draw(shape, KnifeBladeMesh(width), {edge, looks::DarkSteel()});
}

void DressCrusher(GameObject& station, GameObject& head, engine::ParticleEffect& dust, float width,
                  const Vec3& headSize) {
  looks::HideBlockout(station);
  engine::CosmeticScope cosmetic;
  looks::Frame(station, width, 4.6f, kFrame);
  // The hydraulic cylinders on the beam, which the ram's rods slide into.
  static const auto sleeve = mb::Cylinder(0.26f, 3.2f, 14);
  static const auto cap = mb::Cylinder(0.32f, 0.16f, 14);
  // The same X offsets as the ram's rods, so each rod runs inside its cylinder (radius 0.12 in
  // 0.26). The sleeves are 3.2 long and centred at 6.2, so they start at 4.6, the height given to
  // the frame.
  for (float x : {-headSize.x * 0.3f, headSize.x * 0.3f}) {
    looks::Draw(looks::Part("Cylinder", station, Vec3(x, 6.2f, 0)), sleeve, {looks::DarkSteel()});
    looks::Draw(looks::Part("CylinderCap", station, Vec3(x, 7.85f, 0)), cap, {looks::Steel()});
  }
  // The ram goes on the head and follows its slam, while the cylinders above belong to the station
  // and stay put.
  looks::Draw(looks::Part("Ram", head), RamMesh(headSize),
              {looks::Shared("Metal", Color{0.45f, 0.46f, 0.5f, 1}), looks::Steel(),
               looks::HazardStripes()});
  static std::map<int, std::shared_ptr<engine::Mesh>> floors;
  auto& floorMesh = floors[int(width * 100)];
  if (!floorMesh) floorMesh = looks::BoxMesh({width + 0.4f, 0.02f, 2.0f});
  // The plate is 0.02 thick, so a centre at 0.011 keeps its underside just clear of height 0
  // instead of lying in the same plane.
  looks::Draw(looks::Part("Warning", station, Vec3(0, 0.011f, 0)), floorMesh,
              {looks::HazardStripes()});
  // Changes the station's own dust effect through a reference; settings not named here, such as
  // its colour and rate, keep the values the station gave them.
  engine::ParticleSettings& s = dust.settings;
  s.startSize = {0.4f, 0.8f};
  s.endSize = 2.6f;
  s.drag = 2.5f;
  s.startLifetime = {0.5f, 1.0f};
  s.emitBox = Vec3(width * 0.5f, 0.05f, 0.8f);
  s.spreadAngle = 85;
}

void DressBurning(GameObject& station, float width, float length) {
  looks::HideBlockout(station);
  // Looked up before the new effect is added below, so it can find only one the station already
  // had. If there is none, the flames are skipped and the rest is still built.
  engine::ParticleEffect* flames = station.GetComponentInChildren<engine::ParticleEffect>(true);
  engine::CosmeticScope cosmetic;
  // A bed of embers under a grate.
  GameObject& bed = looks::Part("Embers", station, Vec3(0, 0.02f, 0));
  auto coals = std::make_shared<engine::Material>("Glow", "Embers");
  coals->SetMainColor(kCoal);
  coals->SetColor("_EmissionColor", kHot);
  coals->SetMainTexture(EmberPattern());
  looks::Draw(bed, looks::BoxMesh({width, 0.04f, length}), {coals}).castShadows = false;
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> grates;
  // Both dimensions are in the key, since the width sets the bars' length and the length sets
  // their number.
  auto& grate = grates[{int(width * 100), int(length * 100)}];
  if (!grate) {
    const auto bar = mb::Box({width, 0.05f, 0.08f});
    const auto rail = mb::Box({0.16f, 0.16f, length + 0.2f});
    std::vector<mb::MeshPart> parts;
    // Bars every 0.5, starting a quarter in from the end, so the margins match: a length of 3
    // gives six bars, from -1.25 to 1.25.
    for (float z = -length * 0.5f + 0.25f; z < length * 0.5f; z += 0.5f) {
      parts.push_back({bar, mb::Pose({0, 0.07f, z}), 0});
    }
    // Each rail is 0.16 wide and centred 0.08 outside the bed, so its inner face lines up with the
    // bed's edge.
    parts.push_back({rail, mb::Pose({-width * 0.5f - 0.08f, 0.08f, 0}), 0});
    parts.push_back({rail, mb::Pose({width * 0.5f + 0.08f, 0.08f, 0}), 0});
    grate = mb::Join(parts, "Grate");
  }
  looks::Draw(looks::Part("Grate", station), grate, {looks::DarkSteel()});

  // Flames over the whole bed and embers rising out of them.
  if (flames) {
    engine::ParticleSettings& f = flames->settings;
    // Covering, not adding light: over the pale track added light would barely show.
    f.emissionRate = 45;
    f.maxParticles = 45;
    // With 45 a second living at most 0.8 s, some 36 flames burn at once, so the cap of 45 does
    // not interrupt the stream.
    f.startLifetime = {0.45f, 0.8f};
    f.startSpeed = {1.6f, 3.2f};
    f.startSize = {0.7f, 1.2f};
    f.startColor = Color{1, 0.78f, 0.22f, 0.95f};
    f.endTint = Color{1, 0.35f, 0.12f, 0.6f};
    f.endSize = 0.25f;
    f.spreadAngle = 12;
    // Negative gravity lifts the flames as they burn, while the drag keeps them from racing off.
    f.gravityModifier = -0.2f;
    f.drag = 0.6f;
    // The round source is switched off in favour of a box that follows the bed's proportions, so
    // the flames cover a long station as evenly as a square one.
    f.emitRadius = 0;
    f.emitBox = Vec3(width * 0.46f, 0, length * 0.42f);
    f.blend = engine::ParticleBlend::Alpha;
    flames->transform().SetLocalPosition(Vec3(0, 0.15f, 0));
  }

  engine::ParticleSettings e = Looping(16, 24);
  e.startLifetime = {0.6f, 1.2f};
  e.startSpeed = {1.8f, 3.5f};
  e.startSize = {0.04f, 0.08f};
  e.startColor = Color{1, 0.8f, 0.35f, 1};
  e.endTint = Color{1, 0.3f, 0.1f, 1};
  e.spreadAngle = 25;
  e.gravityModifier = -0.1f;
  e.drag = 0.8f;
  // Both factors stay below half the bed's size, which keeps the embers from rising outside its
  // edges.
  e.emitBox = Vec3(width * 0.45f, 0, length * 0.4f);
  e.blend = engine::ParticleBlend::Additive;
  looks::Effect(station, "Sparks", e, kSeedEmbers).transform().SetLocalPosition(Vec3(0, 0.3f, 0));
}

void DressMelting(GameObject& station, float width, float length) {
  looks::HideBlockout(station);
  // Fetched before the drips are added, for otherwise a station without a shimmer could get its
  // drips retuned instead.
  engine::ParticleEffect* shimmer = station.GetComponentInChildren<engine::ParticleEffect>(true);
  engine::CosmeticScope cosmetic;
  // A puddle of molten wax on the floor.
  GameObject& puddle = looks::Part("Molten", station, Vec3(0, 0.02f, 0));
  auto molten = std::make_shared<engine::Material>("WaxPool", "MoltenWax");
  molten->SetMainColor(kMolten);
  molten->SetColor("DarkColor", Color{0.55f, 0.12f, 0.1f, 1});
  molten->SetColor("WaveColor", Color{1, 0.78f, 0.68f, 1});
  looks::Draw(puddle, looks::BoxMesh({width, 0.04f, length}), {molten});
  // Heaters over it: glowing elements under two frames.
  auto coils = std::make_shared<engine::Material>("Glow", "Heater");
  coils->SetMainColor(Color{0.3f, 0.08f, 0.06f, 1});
  coils->SetColor("_EmissionColor", Color{1, 0.25f, 0.08f, 1});
  coils->SetMainTexture(EmberPattern());
  static std::map<int, std::shared_ptr<engine::Mesh>> heaters;
  auto& heater = heaters[int(width * 100)];
  if (!heater) {
    const auto element = mb::Cylinder(0.09f, width, 10);
    // The cylinder's length is the station's width, hence the key; the turn about Z lays it across
    // the track. Two elements of radius 0.09, set 0.28 apart, leave a gap of 0.1 between them.
    heater = mb::Join({{element, mb::Pose({0, 0, -0.14f}, {0, 0, 90}), 0},
                       {element, mb::Pose({0, 0, 0.14f}, {0, 0, 90}), 0}},
                      "Heater");
  }
  // One frame a quarter of the length to either side of the middle: a length of 4 puts them at -1
  // and 1.
  for (float z : {-length * 0.25f, length * 0.25f}) {
    GameObject& frame = looks::Part("Heaters", station, Vec3(0, 0, z));
    looks::Frame(frame, width, 3.2f, Color{0.55f, 0.18f, 0.16f, 1});
    looks::Draw(looks::Part("Coils", frame, Vec3(0, 2.85f, 0)), heater, {coils}).castShadows =
        false;
  }
  // Heat shimmering up off the puddle, and molten drops falling from the heaters.
  if (shimmer) {
    engine::ParticleSettings& h = shimmer->settings;
    h.emissionRate = 14;
    h.maxParticles = 28;
    h.startLifetime = {1.0f, 1.6f};
    h.startSpeed = {0.5f, 1.1f};
    h.startSize = {0.9f, 1.5f};
    h.endSize = 1.6f;
    // Almost transparent, because these large puffs overlap and would otherwise hide the puddle.
    h.startColor = Color{1, 0.88f, 0.8f, 0.1f};
    h.spreadAngle = 10;
    h.gravityModifier = -0.1f;
    h.drag = 0.4f;
    h.emitRadius = 0;
    h.emitBox = Vec3(width * 0.45f, 0, length * 0.45f);
    shimmer->transform().SetLocalPosition(Vec3(0, 0.4f, 0));
  }

  engine::ParticleSettings d = Looping(24, 40);
  d.startLifetime = {0.5f, 0.8f};
  d.startSpeed = {0.1f, 0.4f};
  d.startSize = {0.12f, 0.2f};
  d.startColor = kMolten;
  d.spreadAngle = 5;
  d.gravityModifier = 1.2f;
  d.stretch = 0.06f;
  d.emitBox = Vec3(width * 0.45f, 0, length * 0.3f);
  engine::ParticleEffect& drips = looks::Effect(station, "MeltDrips", d, kSeedMeltDrips);
  // Just below the coils, whose undersides are at 2.85 - 0.09 = 2.76, so the drops seem to leave
  // the elements.
  drips.transform().SetLocalPosition(Vec3(0, 2.75f, 0));
  // The half turn points the effect's up axis at the floor; without it the drops would first be
  // thrown upwards.
  drips.transform().SetLocalEulerAngles(Vec3(180, 0, 0));
}

void DressCoin(GameObject& coin) {
  looks::HideBlockout(coin);
  engine::CosmeticScope cosmetic;
  GameObject& face = looks::Part("Face", coin);
  face.transform().SetLocalEulerAngles(Vec3(-90, 0, 0));  // standing, turning about the up axis
  // The mesh sits on a child of the tilted face, and the tweener goes on the face itself, so the
  // two do not share a transform.
  GameObject& disc = looks::Part("Disc", face);
  looks::Draw(disc, CoinMesh(), {looks::Shared("Metal", Color{1.0f, 0.78f, 0.22f, 1})});
  face.AddComponent<ShineTweener>().rotateDuration = 1.6f;
}

}  // namespace HazardArt
