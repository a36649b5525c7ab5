/*
 * Gives five kinds of station their looks: wax pool, glitter shower, mould, packaging machine and
 * wick. Each Dress function first hides the plain blockout, then hangs decorated parts under the
 * station or under its moving objects, so that those parts follow the motion. The mesh builders
 * above them run once per shape or size, and stations share the results. DressPool also hands its
 * renderers, materials and effects back to the pool, which colours them later, so those materials
 * are made per station while plain ones come from a shared store.
 */
#include "candles/StationArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "candles/CandleAssets.h"
#include "candles/CandleDropper.h"
#include "candles/PoolSplashes.h"
#include "candles/ShineTweener.h"
#include "candles/StationLooks.h"
#include "candles/WrapperTweener.h"
#include "liveops/ThemeParticleLooks.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace looks = StationLooks;
namespace mb = engine::MeshBuilder;

namespace StationArt {
namespace {

const Color kFrame{0.32f, 0.3f, 0.34f, 1};
const Color kEnamel{0.93f, 0.9f, 0.86f, 1};
const Color kRibbon{0.9f, 0.18f, 0.3f, 1};
// The tub, the lip, the vat's stream and the splashes are all placed from this height, so it can
// be changed here alone.
constexpr float kWaxSurface = 0.19f;  // the liquid's top over the track

// Seeds of the stations' own effects (any fixed numbers: the game's stream stays alone).
constexpr uint64_t kSeedPour = 101, kSeedDip = 102, kSeedDrips = 103, kSeedCurtain = 104,
                   kSeedWickSparkles = 105;

// Builds a mesh the first time a size is asked for and returns that same mesh afterwards. The key
// is the size cut to whole hundredths: 6.5 by 3.25 becomes {650, 325}, and sizes that differ by
// less than that can share a mesh. Since stations share the result, it must not be altered after
// it is built.
std::shared_ptr<engine::Mesh> Cached(
    std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>>& cache, float a, float b,
    const std::function<std::shared_ptr<engine::Mesh>()>& make) {
  // This is a reference into the map, so the assignment below stores the new mesh there.
  auto& mesh = cache[{int(a * 100), int(b * 100)}];
  if (!mesh) mesh = make();
  return mesh;
}

// ---- wax pool --------------------------------------------------------------------------

// The tub round the wax (sub-mesh 0) and the liquid (sub-mesh 1), its uv spanning the
// surface so the look can darken the wax along the walls.
std::shared_ptr<engine::Mesh> BasinMesh(float width, float length) {
  // Each builder needs a map of its own, because the key holds the size and not the shape; in a
  // common map a press could get a tub of the same size.
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> cache;
  return Cached(cache, width, length, [width, length] {
    const auto box = mb::Box(Vec3(1));
    // Walls are 0.3 thick, so their centres lie 0.15 outside the wax: at width 6 a side wall runs
    // from 3.0 to 3.3 and its inner face meets the liquid's edge.
    const float x = width * 0.5f + 0.15f, z = length * 0.5f + 0.15f;
    std::vector<mb::MeshPart> parts;
    for (float s : {-1.0f, 1.0f}) {
      // The extra 0.6 of length lets the side walls close the corners, as the end walls are just
      // as wide as the wax.
      parts.push_back({box, mb::Pose({s * x, 0.12f, 0}, Vec3(0), {0.3f, 0.36f, length + 0.6f}), 0});
      parts.push_back({box, mb::Pose({0, 0.12f, s * z}, Vec3(0), {width, 0.36f, 0.3f}), 0});
    }
    // The slab is 0.04 thick and centred 0.02 under kWaxSurface, so its top lies exactly at that
    // height, 0.11 below the rim at 0.30.
    parts.push_back(
        {box, mb::Pose({0, kWaxSurface - 0.02f, 0}, Vec3(0), {width, 0.04f, length}), 1});
    return mb::Join(parts, "PoolBasin");
  });
}

// The vat on its trolley (steel, sub-mesh 0) and its wax (sub-mesh 1): the pool in the vat,
// a bead at the nozzle and the stream pouring down to the pool's surface `drop` below.
std::shared_ptr<engine::Mesh> VatMesh(float drop) {
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> cache;
  // This mesh depends on one size, so the second half of the key stays 0.
  return Cached(cache, drop, 0, [drop] {
    mb::LatheDef vat;
    // The points are radius and height, from the narrow outlet at the bottom up to the rim, where
    // the ring at height 0.42 covers the edge.
    vat.profile = {{0.12f, -0.62f}, {0.26f, -0.42f}, {0.58f, -0.12f}, {0.6f, 0.3f}, {0.66f, 0.42f}};
    vat.segments = 18;
    const auto box = mb::Box(Vec3(1));
    const auto ring = mb::Torus(0.64f, 0.05f, 18, 6);
    const auto nozzle = mb::Cylinder(0.09f, 0.2f, 10);
    const auto stream = mb::Cylinder(0.07f, 1, 10, false);
    const auto disc = mb::Cylinder(0.57f, 0.02f, 18);
    const auto bead = mb::Sphere(0.1f, 10, 4);
    // The lower end of the nozzle, which is 0.2 high and centred on -0.7; the bead hangs at this
    // point.
    const float streamTop = -0.8f;
    return mb::Join({{mb::Lathe(vat), engine::Mat4(1), 0},
                     {ring, mb::Pose({0, 0.42f, 0}), 0},
                     {nozzle, mb::Pose({0, -0.7f, 0}), 0},
                     {box, mb::Pose({0, 0.55f, 0}, Vec3(0), {0.5f, 0.22f, 0.7f}), 0},
                     {disc, mb::Pose({0, 0.3f, 0}), 1},
                     {bead, mb::Pose({0, streamTop, 0}), 1},
                     {stream,
                      mb::Pose({0, streamTop - (drop + streamTop) * 0.5f, 0}, Vec3(0),
                               {1, -(drop + streamTop), 1}),
                      1}},
                    "PourVat");
  });
}

engine::ParticleSettings Droplets(float rate, float speed, float gravity) {
  engine::ParticleSettings s;
  s.looping = true;
  s.playOnAwake = rate > 0;
  s.duration = 1;
  s.burstCount = 0;
  s.emissionRate = rate;
  s.startLifetime = {0.35f, 0.7f};
  s.startSpeed = {speed * 0.5f, speed};
  s.startSize = {0.1f, 0.2f};
  s.spreadAngle = 40;
  s.gravityModifier = gravity;
  s.stretch = 0.04f;
  s.maxParticles = 48;
  return s;
}

// ---- glitter ---------------------------------------------------------------------------

std::shared_ptr<engine::Mesh> ShakerMesh() {
  // Built upside down: the emitter is turned over so its sparkles fall.
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    mb::LatheDef body;
    body.profile = {{0.42f, -0.5f}, {0.46f, -0.1f}, {0.4f, 0.25f}, {0.14f, 0.45f}, {0.12f, 0.6f}};
    body.segments = 16;
    // The cap goes round the wide end at -0.5 and the plate of holes lies on the neck's end at
    // 0.6, so turning the emitter over brings the holes to the bottom.
    const auto cap = mb::Cylinder(0.5f, 0.14f, 16);
    const auto holes = mb::Cylinder(0.16f, 0.04f, 12);
    return mb::Join({{mb::Lathe(body), engine::Mat4(1), 0},
                     {cap, mb::Pose({0, -0.55f, 0}), 1},
                     {holes, mb::Pose({0, 0.62f, 0}), 1}},
                    "GlitterShaker");
  }();
  return mesh;
}

// ---- mould ------------------------------------------------------------------------------

std::shared_ptr<engine::Mesh> PressMesh(float width, float length) {
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> cache;
  return Cached(cache, width, length, [width, length] {
    // The parts are stacked without gaps: the plate reaches from -0.10 to 0.20, the second box
    // sits on it up to 0.34, and the rods start at 0.20 and end at 1.70. The dies in DressMould
    // are placed to suit the plate's underside.
    const auto box = mb::Box(Vec3(1));
    const auto rod = mb::Cylinder(0.09f, 1, 10);
    std::vector<mb::MeshPart> parts = {
        {box, mb::Pose({0, 0.05f, 0}, Vec3(0), {width * 0.9f, 0.3f, length * 0.8f}), 0},
        {box, mb::Pose({0, 0.27f, 0}, Vec3(0), {width * 0.8f, 0.14f, length * 0.6f}), 1},
    };
    // Rods stand at about a third of the width from the middle; at width 6 that is 2.04, inside
    // the second box, which ends at 2.4.
    for (float x : {-width * 0.34f, width * 0.34f}) {
      parts.push_back({rod, mb::Pose({x, 0.95f, 0}, Vec3(0), {1, 1.5f, 1}), 0});
    }
    return mb::Join(parts, "MouldPress");
  });
}

// ---- packaging --------------------------------------------------------------------------

std::shared_ptr<engine::Texture> BeltTexture() {
  static const std::shared_ptr<engine::Texture> texture = [] {
    auto t = std::make_shared<engine::Texture>("Belt", 8, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Two dark rows in every eight give four ridges, and 32 rows hold whole periods, so the
        // pattern repeats without a seam.
        const bool ridge = y % 8 < 2;
        t->SetPixel(x, y, ridge ? Color{0.2f, 0.21f, 0.25f, 1} : Color{0.34f, 0.36f, 0.42f, 1});
      }
    }
    return t;
  }();
  return texture;
}

std::shared_ptr<engine::Mesh> BowMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    // One loop and one tail serve both sides, mirrored by the sign of their offset and tilt.
    // Everything stays in sub-mesh 0, so a bow needs a single material.
    const auto loop = mb::Torus(0.22f, 0.07f, 14, 6);
    const auto knot = mb::Sphere(0.1f, 10, 4);
    const auto tail = mb::Box({0.1f, 0.32f, 0.04f});
    return mb::Join({{loop, mb::Pose({-0.2f, 0, 0}, {90, 0, 20}, {1, 1, 0.55f}), 0},
                     {loop, mb::Pose({0.2f, 0, 0}, {90, 0, -20}, {1, 1, 0.55f}), 0},
                     {knot, engine::Mat4(1), 0},
                     {tail, mb::Pose({-0.08f, -0.2f, 0}, {0, 0, -20}), 0},
                     {tail, mb::Pose({0.08f, -0.2f, 0}, {0, 0, 20}), 0}},
                    "Bow");
  }();
  return mesh;
}

std::shared_ptr<engine::Mesh> WrapperArmMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    // The rod is 1.2 long and centred, so it ends at -0.6, where the spool sits. Spool and flanges
    // are turned to lie along Z: the spool fills 0.03 to 0.33 and the flanges stand just outside
    // it at 0 and 0.36.
    const auto rod = mb::Cylinder(0.1f, 1.2f, 10);
    const auto spool = mb::Cylinder(0.32f, 0.3f, 16);
    const auto flange = mb::Cylinder(0.4f, 0.05f, 16);
    return mb::Join({{rod, engine::Mat4(1), 0},
                     {flange, mb::Pose({0, -0.6f, 0}, {90, 0, 0}), 0},
                     {spool, mb::Pose({0, -0.6f, 0.18f}, {90, 0, 0}), 1},
                     {flange, mb::Pose({0, -0.6f, 0.36f}, {90, 0, 0}), 0}},
                    "WrapperArm");
  }();
  return mesh;
}

std::shared_ptr<engine::Mesh> GiftMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    // The ribbon bands are 0.02 larger than the box, which leaves them 0.01 proud of each face
    // they cross; at equal size the two surfaces would share a plane and flicker. The bow joins
    // the bands in sub-mesh 1 and so takes their colour.
    const auto box = mb::Box(Vec3(1));
    return mb::Join({{box, mb::Pose({0, 0.35f, 0}, Vec3(0), {0.9f, 0.7f, 0.7f}), 0},
                     {box, mb::Pose({0, 0.35f, 0}, Vec3(0), {0.2f, 0.72f, 0.72f}), 1},
                     {box, mb::Pose({0, 0.35f, 0}, Vec3(0), {0.92f, 0.72f, 0.2f}), 1},
                     {BowMesh(), mb::Pose({0, 0.8f, 0}, Vec3(0), Vec3(1.2f)), 1}},
                    "Gift");
  }();
  return mesh;
}

// ---- wick -------------------------------------------------------------------------------

std::shared_ptr<engine::Mesh> PedestalMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    mb::LatheDef plinth;
    plinth.profile = {{0.55f, 0},    {0.55f, 0.08f}, {0.4f, 0.16f},
                      {0.32f, 0.2f}, {0.34f, 0.3f},  {0.42f, 0.34f}};
    plinth.segments = 18;
    plinth.smoothAngle = 20;
    // The disc spans 0.335 to 0.365 while the plinth ends at 0.34, so its glowing top shows above
    // the steel, with a steel rim left round it.
    const auto glow = mb::Cylinder(0.36f, 0.03f, 18);
    return mb::Join({{mb::Lathe(plinth), engine::Mat4(1), 0}, {glow, mb::Pose({0, 0.35f, 0}), 1}},
                    "WickPedestal");
  }();
  return mesh;
}

std::shared_ptr<engine::Mesh> RaysMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    const auto ray = mb::Box({1.5f, 0.07f, 0.02f});
    std::vector<mb::MeshPart> parts;
    // Four bars through the centre make eight rays. The odd ones, at 45 and 135 degrees, are cut
    // to 0.7 of the length, so long and short rays alternate.
    for (int i = 0; i < 4; ++i) {
      parts.push_back(
          {ray, mb::Pose(Vec3(0), {0, 0, 45.0f * float(i)}, {i % 2 ? 0.7f : 1, 1, 1}), 0});
    }
    return mb::Join(parts, "WickRays");
  }();
  return mesh;
}

}  // namespace

// Width and length are the inner size of the tub. The pool's palette must be set before this call,
// since the first colours are copied from it, and its own sprays must already be in
// particleSystems to get their settings here.
void DressPool(GameObject& station, CandleDropper& pool, GameObject& dropper, float width,
               float length) {
  looks::HideBlockout(station);
  // Lives until the function returns, so the parts made below all fall within it.
  engine::CosmeticScope cosmetic;
  // The tub and the liquid; the pool colours the liquid (material 1) from its palette.
  auto wax = std::make_shared<engine::Material>("WaxPool", "PoolWax");
  // A material made for this pool alone, because a colour change on a shared one would show in
  // every pool that used it.
  wax->SetMainColor(pool.color);
  wax->SetColor("MainColor", pool.color);
  wax->SetColor("DarkColor", pool.darkColor);
  wax->SetColor("WaveColor", pool.waveColor);
  // The order follows the sub-mesh numbers in BasinMesh: 0 is the tub and 1 the wax.
  pool._waxPoolMaterials = {looks::Shared("Metal", kEnamel), wax};
  GameObject& basin = looks::Part("Tub", station);
  pool.poolRenderer = looks::Draw(basin, BasinMesh(width, length), pool._waxPoolMaterials);

  // The wet lip where the wax meets the tub's ends: the pool's swappable surface plane.
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> lips;
  // Each strip is 0.12 deep and centred 0.06 inside the end, so at length 10 it covers 4.88 to 5.0
  // and stops at the wall's inner face.
  const auto lipMesh = Cached(lips, width, length, [width, length] {
    const auto strip = mb::Box({width, 0.01f, 0.12f});
    return mb::Join({{strip, mb::Pose({0, 0, length * 0.5f - 0.06f}), 0},
                     {strip, mb::Pose({0, 0, -length * 0.5f + 0.06f}), 0}},
                    "PoolLip");
  });
  // Half the strip's 0.01 thickness is added, so its underside rests on the wax instead of sinking
  // into it.
  GameObject& plane = looks::Part("Lip", station, Vec3(0, kWaxSurface + 0.005f, 0));
  auto lip = std::make_shared<engine::Material>("Lit", "PoolLip");
  lip->SetMainColor({1, 1, 1, 0.35f});
  lip->SetTransparent(true);
  pool.poolPlane = looks::Draw(plane, lipMesh, {lip});
  pool.poolPlane->castShadows = false;

  looks::Frame(station, width, 4.6f, kFrame);
  auto dropperWax = std::make_shared<engine::Material>("Lit", "DropperWax");
  dropperWax->SetMainColor(pool.color);
  // Again steel is 0 and wax is 1, to match the sub-meshes of VatMesh.
  pool._dropperMaterials = {looks::Steel(), dropperWax};
  // The drop of 3.81 counts on the dropper's origin being 4.0 above the station. The pour splash
  // below uses the same 4.0, so a dropper at another height needs both changed.
  pool.meshRenderer =
      looks::Draw(looks::Part("Vat", dropper), VatMesh(4.0f - kWaxSurface), pool._dropperMaterials);

  // Wax bubbling up along both ends (the pool's own sprays), the splash under the stream,
  // the splash of each dip and the drops running off each candle that leaves; the pool
  // gives them all its colour.
  for (const auto& ref : pool.particleSystems) {
    if (engine::ParticleEffect* bubbles = ref.Get()) {
      bubbles->settings = Droplets(10, 2.2f, 1.2f);
      bubbles->settings.emitBox = Vec3(width * 0.4f, 0, 0.2f);
      // Starting 0.2 under the surface makes the drops come up out of the wax.
      bubbles->transform().SetLocalPosition(Vec3(0, kWaxSurface - 0.2f, 0));
    }
  }
  engine::ParticleEffect& pour =
      looks::Effect(dropper, "PourSplash", Droplets(24, 2.4f, 1.4f), kSeedPour);
  // In the dropper's space this is -3.76, which is 0.05 above the wax.
  pour.transform().SetLocalPosition(Vec3(0, kWaxSurface - 4.0f + 0.05f, 0));
  // With rate 0 the dip and the drips wait to be set off; PoolSplashes receives both.
  engine::ParticleSettings dipSettings = Droplets(0, 3.2f, 1.3f);
  dipSettings.spreadAngle = 55;
  dipSettings.startSize = {0.14f, 0.26f};
  engine::ParticleEffect& dip = looks::Effect(station, "DipSplash", dipSettings, kSeedDip);
  engine::ParticleSettings dripSettings = Droplets(0, 0.4f, 1.0f);
  // Drops leave in every direction but slowly, at 0.2 to 0.4, so gravity soon turns the spray into
  // a fall.
  dripSettings.spreadAngle = 180;
  dripSettings.startLifetime = {0.4f, 0.7f};
  dripSettings.emitRadius = 0.5f;
  dripSettings.stretch = 0.08f;
  engine::ParticleEffect& drips = looks::Effect(station, "Drips", dripSettings, kSeedDrips);
  // Being in the pool's list is what lets these effects take its colour along with its own sprays.
  for (engine::ParticleEffect* effect : {&pour, &dip, &drips}) {
    pool.particleSystems.emplace_back(*effect);
  }
  PoolSplashes& splashes = looks::Part("Splashes", station).AddComponent<PoolSplashes>();
  splashes.pool = pool;
  splashes.dip = dip;
  splashes.drips = drips;
  splashes.surfaceY = kWaxSurface;
  // Measured from the station's middle to the inner face of an end wall: a length of 10 gives 5.
  splashes.halfLength = length * 0.5f;
}

// The glitter texture decides the colour of the sparkles as well as the look of the floor. The
// shower itself is expected under the emitter; if none is found, the curtain is left out too,
// because it is made from the shower's settings.
void DressGlitter(GameObject& station, GameObject& emitter,
                  const std::shared_ptr<engine::Texture>& glitter, float width, float length) {
  looks::HideBlockout(station);
  engine::CosmeticScope cosmetic;
  // Without a texture there is nothing to average, so a pale gold is used.
  const Color sparkle =
      glitter ? looks::AverageColor(*glitter, Color{1, 0.9f, 0.5f, 1}) : Color{1, 0.9f, 0.5f, 1};
  looks::Frame(station, width, 3.4f, Color{0.72f, 0.5f, 0.9f, 1});
  // A gold star turning on top of the frame says "sparkle" from afar.
  GameObject& spin = looks::Part("Star", station, Vec3(0, 4.25f, 0));
  // The spin sits on a parent and the tilt on its child. On one object the tween would turn the
  // tilted star about its own tilted Z axis and not about the axis facing the runner.
  spin.AddComponent<ShineTweener>().rotateDuration = 2.5f;
  GameObject& star = looks::Part("StarShape", spin);
  star.transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // its face to the runner
  star.transform().SetLocalScale(Vec3(0.55f, 0.14f, 0.55f));
  static const auto starMesh = mb::Prism({mb::StarOutline(5, 0.45f, 1), 1, 10, "Star"});
  // Gold that glows a little: against the sky behind it, plain metal mirrors dark ground.
  static const auto gold = [] {
    auto m = std::make_shared<engine::Material>("Metal", "StarGold");
    m->SetMainColor(Color{1.0f, 0.8f, 0.3f, 1});
    m->SetColor("_EmissionColor", Color{0.55f, 0.4f, 0.08f, 1});
    return m;
  }();
  looks::Draw(star, starMesh, {gold});

  // The shaker on the swaying emitter (turned over, so its sparkles fall).
  GameObject& shaker = looks::Part("Shaker", emitter, Vec3(0, -0.45f, 0));
  looks::Draw(shaker, ShakerMesh(),
              {looks::Shared("Lit", Color{0.95f, 0.45f, 0.75f, 1}), looks::Steel()});
  if (engine::ParticleEffect* shower =
          emitter.GetComponentInChildren<engine::ParticleEffect>(true)) {
    engine::ParticleSettings& s = shower->settings;
    // The settings are edited in place. At 45 a second and at most 0.85 seconds of life about 38
    // sparkles are alive, so the limit of 50 does not cut the shower short.
    s.emissionRate = 45;
    s.maxParticles = 50;
    s.startLifetime = {0.5f, 0.85f};
    s.startSpeed = {1.5f, 3.0f};
    s.startSize = {0.07f, 0.16f};
    s.startColor = sparkle;
    s.spreadAngle = 22;
    s.gravityModifier = 0.8f;
    s.emitRadius = 0.3f;
    s.blend = engine::ParticleBlend::Additive;
    // A fine curtain across the whole shower, so it reads as covering every lane.
    engine::ParticleSettings curtain = s;
    // The curtain is a copy, so life, colour, gravity and blend come from the shower and just the
    // differences are set here. Its 40 a second give at most about 34 alive, under the limit of
    // 45.
    curtain.emissionRate = 40;
    curtain.maxParticles = 45;
    curtain.startSpeed = {0.2f, 0.6f};
    curtain.startSize = {0.05f, 0.1f};
    curtain.spreadAngle = 10;
    // The round source is switched off in favour of a box that grows with the station.
    curtain.emitRadius = 0;
    curtain.emitBox = Vec3(width * 0.45f, 0, length * 0.3f);
    curtain.playOnAwake = true;
    engine::ParticleEffect& veil = looks::Effect(station, "Curtain", curtain, kSeedCurtain);
    veil.transform().SetLocalPosition(Vec3(0, 3.1f, 0));
    // This effect hangs on the station and not on the swaying emitter, so it has to be turned over
    // itself for its sparkles to fall.
    veil.transform().SetLocalEulerAngles(Vec3(180, 0, 0));
    // The season's sparkles: snowflakes at christmas, hearts on valentine's day..
    StudioVarnel::DressInSeason(*shower);
    // Both effects are dressed after the curtain's settings were copied, so the season's look is
    // applied to each of them once.
    StudioVarnel::DressInSeason(veil);
  }

  // The floor under it strewn with glitter.
  GameObject& floor = looks::Part("GlitterFloor", station, Vec3(0, 0.011f, 0));
  // It carries this station's own texture, so it is not taken from the shared materials.
  auto strewn = std::make_shared<engine::Material>("Lit", "GlitterFloor");
  strewn->SetMainColor(Color{0.86f, 0.78f, 0.95f, 1});
  strewn->SetMainTexture(glitter);
  looks::Draw(floor, looks::BoxMesh({width, 0.02f, length}), {strewn});
}

// The given shape is drawn four times, as three dies under the press and once on the sign. Press
// and dies hang under the head and so move with it, while the sign belongs to the station and
// stays up.
void DressMould(GameObject& station, GameObject& head, engine::ParticleEffect& poof,
                const std::shared_ptr<engine::Mesh>& shape, float width, float length) {
  looks::HideBlockout(station);
  engine::CosmeticScope cosmetic;
  const Color pink{0.95f, 0.5f, 0.65f, 1};
  looks::Frame(station, width, 3.6f, pink);
  // The press: a steel plate on two rods, with dies of the shape it gives under it.
  GameObject& press = looks::Part("Press", head);
  looks::Draw(press, PressMesh(width, length), {looks::Steel(), looks::HazardStripes()});
  const auto dieMaterial = looks::Shared("Lit", Color{1, 0.62f, 0.75f, 1});
  // At width 6 the dies stand at -1.8, 0 and 1.8. Their height of -0.14 is just under the plate,
  // whose underside is at -0.10.
  for (float x : {-width * 0.3f, 0.0f, width * 0.3f}) {
    GameObject& die = looks::Part("Die", head, Vec3(x, -0.14f, 0));
    die.transform().SetLocalEulerAngles(Vec3(0, 0, -90));  // the shape's outline faces down
    // Scaling comes before the turn, so X, which the turn makes vertical, is the die's thickness.
    die.transform().SetLocalScale(Vec3(0.08f, 0.55f, 0.55f));
    looks::Draw(die, shape, {dieMaterial});
  }
  // The shape it gives, turning over the frame on a round sign.
  GameObject& board = looks::Part("SignBoard", station, Vec3(0, 4.45f, 0.1f));
  board.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  static const auto disc = mb::Cylinder(0.75f, 0.08f, 24);
  looks::Draw(board, disc, {looks::Shared("Lit", Color{1, 0.97f, 0.93f, 1})});
  // The runner comes from the low z side, so -0.05 puts the shape in front of the board, whose
  // near face is at 0.06.
  GameObject& sign = looks::Part("Sign", station, Vec3(0, 4.45f, -0.05f));
  GameObject& turning = looks::Part("Turning", sign);
  turning.transform().SetLocalEulerAngles(Vec3(0, 90, 0));  // shows its outline to the runner
  turning.transform().SetLocalScale(Vec3(0.18f, 0.5f, 0.5f));
  looks::Draw(turning, shape, {looks::Shared("Lit", pink)});
  // The tween turns the outer object, while the inner one keeps the quarter turn that shows the
  // outline.
  sign.AddComponent<ShineTweener>().rotateDuration = 4;

  // The cloud belongs to the caller; the fields not named here keep the values it came with. Its
  // box grows with the station, so a wide mould gets a wide puff.
  engine::ParticleSettings& s = poof.settings;
  s.startSize = {0.4f, 0.7f};
  s.endSize = 2.4f;
  s.drag = 2.5f;
  s.startLifetime = {0.5f, 0.9f};
  s.emitBox = Vec3(width * 0.4f, 0.1f, length * 0.3f);
  poof.transform().SetLocalPosition(Vec3(0, 0.4f, 0));
}

void DressPackaging(GameObject& station, const WrapperTweener& wrapper, float width, float length) {
  looks::HideBlockout(station);
  engine::CosmeticScope cosmetic;
  // A belt on rollers through the machine.
  GameObject& belt = looks::Part("Belt", station, Vec3(0, 0.012f, 0));
  // The white colour leaves the greys of the belt texture as they are.
  auto rubber = std::make_shared<engine::Material>("Lit", "Belt");
  rubber->SetMainColor({1, 1, 1, 1});
  rubber->SetMainTexture(BeltTexture());
  looks::Draw(belt, looks::BoxMesh({width, 0.02f, length}), {rubber});
  looks::Frame(station, width, 3.4f, Color{0.3f, 0.5f, 0.9f, 1});
  GameObject& gift = looks::Part("Gift", station, Vec3(0, 3.65f, 0));
  looks::Draw(gift, GiftMesh(),
              {looks::Shared("Lit", Color{0.35f, 0.75f, 0.95f, 1}), looks::Shared("Lit", kRibbon)});
  // Spools and ribbons are hung under the transforms the wrapper animates, so they move and scale
  // with them without a change to the tweens. Entries whose object is gone are skipped.
  for (const auto& arm : wrapper.upDownTweenTransforms) {
    if (arm) {
      looks::Draw(looks::Part("Spool", arm->gameObject()), WrapperArmMesh(),
                  {looks::Steel(), looks::Shared("Lit", kRibbon)});
    }
  }
  for (const auto& bow : wrapper.scaleTweenTransforms) {
    if (bow)
      looks::Draw(looks::Part("Ribbon", bow->gameObject()), BowMesh(),
                  {looks::Shared("Lit", kRibbon)});
  }
}

void DressWick(GameObject& station, GameObject& model, GameObject& shine) {
  // The model is named here because it goes on being shown, enlarged, above the pedestal.
  looks::HideBlockout(station, {&model});
  engine::CosmeticScope cosmetic;
  GameObject& plinth = looks::Part("Pedestal", station);
  looks::Draw(plinth, PedestalMesh(),
              {looks::Steel(), looks::Shared("Unlit", Color{1, 0.85f, 0.4f, 1})});
  // The wick stands larger over the pedestal.
  model.transform().SetLocalPosition(Vec3(0, 0.75f, 0));
  // Position and scale are set outright, so whatever pose the model had before is lost.
  model.transform().SetLocalScale(Vec3(2.4f));
  GameObject& rays = looks::Part("Rays", shine, Vec3(0, 0.05f, 0.15f));
  looks::Draw(rays, RaysMesh(), {looks::Shared("Unlit", Color{1, 0.93f, 0.6f, 1})}).castShadows =
      false;
  engine::ParticleSettings sparkles;
  sparkles.looping = true;
  sparkles.playOnAwake = true;
  sparkles.burstCount = 0;
  // At most about 13 sparkles are alive, from 12 a second and 1.1 seconds of life, so the limit of
  // 20 is not reached.
  sparkles.emissionRate = 12;
  sparkles.startLifetime = {0.6f, 1.1f};
  sparkles.startSpeed = {0.5f, 1.2f};
  sparkles.startSize = {0.06f, 0.14f};
  sparkles.startColor = Color{1, 0.9f, 0.55f, 1};
  sparkles.spreadAngle = 30;
  sparkles.emitRadius = 0.4f;
  sparkles.maxParticles = 20;
  sparkles.blend = engine::ParticleBlend::Additive;
  // A height of 0.4 starts the sparkles just above the glowing disc, whose top is at 0.365.
  looks::Effect(station, "Sparkles", sparkles, kSeedWickSparkles)
      .transform()
      .SetLocalPosition(Vec3(0, 0.4f, 0));
}

}  // namespace StationArt
