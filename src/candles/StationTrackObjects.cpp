// The stations, hazards and zones of level files: their parameters and their looks.
#include "candles/StationTrackObjects.h"

#include <map>

#include "candles/CandleAssets.h"
#include "candles/CandleBurningZone.h"
#include "candles/CandleDropper.h"
#include "candles/CandleDropperTweener.h"
#include "candles/CandleFactory.h"
#include "candles/CandleMeltingZone.h"
#include "candles/CollectableCandle.h"
#include "candles/CollectableWick.h"
#include "candles/Crusher.h"
#include "candles/CrusherAnimation.h"
#include "candles/CutterTrackObjects.h"
#include "candles/GlitterDropper.h"
#include "candles/GlitterTweener.h"
#include "candles/HazardArt.h"
#include "candles/MeshChangingDoor.h"
#include "candles/MudController.h"
#include "candles/PackagingZone.h"
#include "candles/PoofCloudCollider.h"
#include "candles/ShapeGiverTweener.h"
#include "candles/ShineTweener.h"
#include "candles/StationArt.h"
#include "candles/StationLooks.h"
#include "candles/StationParams.h"
#include "candles/VerticalTurningZone.h"
#include "candles/WrapperTweener.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/SceneKit.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using P = StationParam;
namespace looks = StationLooks;

namespace {

constexpr float kFullWidth = 10;  // the whole track
const Color kSteel{0.62f, 0.65f, 0.7f, 1};
const Color kFrame{0.32f, 0.3f, 0.34f, 1};

// The fallbacks used by the builders repeat the defaults in their schemas, for a level that leaves
// the parameter out. Change both together, or the schema will promise a size the builder does not
// use.
float Width(const TrackObjectEntry& item, float fallback = kFullWidth) {
  return item.params.value("width", fallback);
}
float Length(const TrackObjectEntry& item, float fallback) {
  return item.params.value("length", fallback);
}

// What a station acts on: a trigger volume over its floor, tall enough for grown candles
// and deep enough for dipped ones.
void Volume(GameObject& object, float width, float height, float length, float bottom = 0) {
  // The collider is placed by its centre, half its height above `bottom`: a height of 3.5 from 0
  // is centred at 1.75.
  engine::SceneKit::AddBoxCollider(object, Vec3(width, height, length), true,
                                   Vec3(0, bottom + height * 0.5f, 0));
}

// Two posts and a beam framing a station.
void Arch(GameObject& object, float width, float height, const Color& color) {
  // At width 10 the posts are centred 5.25 out, so their inner faces stand 0.1 outside the width
  // and their outer faces, at 5.4, are flush with the ends of the 10.8 long beam.
  const float side = width * 0.5f + 0.25f;
  for (float x : {-side, side}) {
    looks::Box(looks::Part("Post", object, Vec3(x, height * 0.5f, 0)), Vec3(0.3f, height, 0.4f),
               color);
  }
  looks::Box(looks::Part("Beam", object, Vec3(0, height, 0)), Vec3(width + 0.8f, 0.35f, 0.5f),
             color);
}

// ---- wax pool ------------------------------------------------------------------------

const std::vector<P>& PoolParams() {
  // Static because StationKind keeps a reference to the vector instead of a copy. Numbers are
  // given as name, lowest, highest, default; the other schemas below work the same way.
  static const std::vector<P> schema = {P::Colour("color", "#E8505B"), P::Colour("darkColor", ""),
                                        P::Integer("paletteIndex", 0, 15, 0),
                                        P::Number("width", 1, 10, kFullWidth),
                                        P::Number("length", 2, 30, 6)};
  return schema;
}

void BuildPool(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item);
  const float length = Length(item, 6);
  CandleDropper& pool = object.AddComponent<CandleDropper>();
  pool.color = ParamColour(item.params, "color", Color{0.91f, 0.31f, 0.36f, 1});
  // The fallback is mixed from pool.color, so the main colour has to be read first. It goes 45% of
  // the way to black: 0.91, 0.31, 0.36 becomes about 0.50, 0.17, 0.20.
  pool.darkColor =
      ParamColour(item.params, "darkColor", Color::Lerp(pool.color, {0, 0, 0, 1}, 0.45f));
  pool.colorPaletteIndex = item.params.value("paletteIndex", 0);
  // Dipped candles sink well below the surface, an upright one deepest of all: the volume
  // reaches below that, so a candle stays inside from the pool's start to its end and is
  // dipped and lifted once.
  const float bottom = -(CollectableCandle::kUprightPoolDip * 0.5f + 2);
  // Taking `bottom` off the height keeps the top at 3 however deep the volume reaches: a bottom of
  // -4 would give a height of 7, from -4 to 3.
  Volume(object, width, 3 - bottom, length, bottom);

  GameObject& basin = looks::Part("Basin", object);
  const Color stone{0.55f, 0.5f, 0.48f, 1};
  // Slot 0 is the rim and slot 1 the wax, in the order of the two boxes joined below. Pools of one
  // size share that mesh, so each needs materials of its own to have its own colour.
  pool._waxPoolMaterials = {looks::OwnLit(stone, "PoolRim"), looks::OwnLit(pool.color, "PoolWax")};
  // The rim's top is at 0.12 and the wax reaches 0.17, so the wax shows above the stone. The plane
  // that follows starts at 0.175, just clear of the wax.
  pool.poolRenderer =
      looks::Draw(basin,
                  looks::JoinedBoxes({{width + 0.5f, 0.2f, length + 0.5f}, {width, 0.06f, length}},
                                     {{0, 0.02f, 0}, {0, 0.14f, 0}}),
                  pool._waxPoolMaterials);
  GameObject& plane = looks::Part("PoolPlane", object, Vec3(0, 0.18f, 0));
  looks::Box(plane, Vec3(width * 0.9f, 0.01f, length * 0.9f), Color{1, 1, 1, 0.35f});
  pool.poolPlane = plane.GetComponent<engine::MeshRenderer>();

  Arch(object, width, 4.6f, kFrame);
  GameObject& dropper = looks::Part("Dropper", object, Vec3(0, 4.0f, 0));
  // Same slots as the basin: 0 is the steel body, 1 the wax. The wax box runs from -0.9 to -0.3
  // and so reaches 0.05 into the body, leaving no gap between them.
  pool._dropperMaterials = {looks::OwnLit(kSteel, "Dropper"),
                            looks::OwnLit(pool.color, "DropperWax")};
  pool.meshRenderer = looks::Draw(
      dropper,
      looks::JoinedBoxes({{1.2f, 0.7f, 1.2f}, {0.35f, 0.6f, 0.35f}}, {{0, 0, 0}, {0, -0.6f, 0}}),
      pool._dropperMaterials);
  CandleDropperTweener& sway = object.AddComponent<CandleDropperTweener>();
  sway.tweenTransforms = {dropper.transform()};
  sway.tweenAmount = width * 0.3f;
  sway.tweenDuration = 2.4f;
  // Starts half the sway's amount to the left of the middle: at width 10 that is -1.5 with an
  // amount of 3, so a move of that amount to the right ends at 1.5.
  dropper.transform().SetLocalPosition(Vec3(-width * 0.15f, 4.0f, 0));

  // One looping spray at each end of the pool, where candles enter and leave. The one at negative
  // z goes into the list first.
  for (float z : {-length * 0.5f, length * 0.5f}) {
    GameObject& splashAt = looks::Part("Splash", object, Vec3(0, 0.2f, z));
    pool.particleSystems.emplace_back(looks::Spray(splashAt, pool.color, 6, 40, 1));
  }
  looks::AddGainLabel(pool.gainText, object, 4.3f);  // over the dropper
  // Comes last because the dressing works on the finished parts: the pool's renderers and
  // materials and the dropper must already be set.
  StationArt::DressPool(object, pool, dropper, width, length);
}

// ---- glitter shower -------------------------------------------------------------------

const std::vector<P>& GlitterParams() {
  static const std::vector<P> schema = {
      P::Choice("glitter", {"glitter_gold", "glitter_silver_stars", "glitter_rainbow"},
                "glitter_gold"),
      P::Number("width", 1, 10, kFullWidth), P::Number("length", 1, 10, 3)};
  return schema;
}

void BuildGlitter(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item);
  const float length = Length(item, 3);
  GlitterDropper& glitter = object.AddComponent<GlitterDropper>();
  // The same texture goes to DressGlitter below, so the shower's sparkles match the glitter that
  // this station is set to.
  glitter.candleTexture =
      CandleAssets::GlitterTexture(item.params.value("glitter", "glitter_gold"));
  Volume(object, width, 3.5f, length);
  Arch(object, width, 3.4f, Color{0.85f, 0.7f, 0.95f, 1});
  // As with the wax dropper, it starts half its sway to the left: -2 at width 10, for an amount of
  // 4.
  GameObject& emitter = looks::Part("Emitter", object, Vec3(-width * 0.2f, 3.2f, 0));
  emitter.transform().SetLocalEulerAngles(Vec3(180, 0, 0));  // the sparkles fall
  // The spray becomes a child of the emitter, so it takes over both the flip above and the sway
  // below.
  looks::Spray(emitter, Color{1, 0.9f, 0.5f, 1}, 14, 35, 0.6f);
  GlitterTweener& sway = emitter.AddComponent<GlitterTweener>();
  sway.tweenAmount = width * 0.4f;
  sway.tweenDuration = 0.9f;
  looks::AddGainLabel(glitter.gainText, object, 4.9f);  // over the star
  StationArt::DressGlitter(object, emitter, glitter.candleTexture, width, length);
}

// ---- mould door ------------------------------------------------------------------------

const std::vector<P>& MouldParams() {
  // The choices come from the candle meshes themselves and are read once, on the first call.
  static const std::vector<P> schema = {
      P::Choice("shape", CandleAssets::CandleMeshNames(), "candle_star"),
      P::Number("width", 1, 10, kFullWidth), P::Number("length", 1, 6, 2)};
  return schema;
}

void BuildMould(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item);
  const float length = Length(item, 2);
  const std::string shape = item.params.value("shape", "candle_star");
  MeshChangingDoor& door = object.AddComponent<MeshChangingDoor>();
  // One mesh serves the door, the sign and the dies, so what the runner sees on the sign is the
  // shape the door holds.
  door.newMesh = CandleAssets::CandleMesh(shape);
  Volume(object, width, 3.5f, length);
  Arch(object, width, 3.6f, Color{0.95f, 0.55f, 0.65f, 1});

  // The head spans 2.35 to 2.85 at rest. A downward stroke of the 1.3 set below brings its
  // underside to 1.05.
  GameObject& head = looks::Part("PressHead", object, Vec3(0, 2.6f, 0));
  looks::Box(head, Vec3(width * 0.9f, 0.5f, length * 0.8f), kSteel);
  GameObject& sign = looks::Part("ShapeSign", object, Vec3(0, 4.3f, 0));
  looks::Draw(sign, door.newMesh, {looks::OwnLit(Color{1, 0.75f, 0.85f, 1}, "ShapeSign")});
  sign.transform().SetLocalScale(Vec3(0.35f));
  sign.transform().SetLocalEulerAngles(Vec3(0, 0, -90));  // shows its outline to the runner

  ShapeGiverTweener& press = object.AddComponent<ShapeGiverTweener>();
  press.tweenTransforms = {head.transform()};
  press.pressTweenAmount = 1.3f;
  press.pressTweenDuration = 0.3f;
  press.poofCloud = looks::Puff(object, Color{1, 1, 1, 0.8f}, 16, 2.5f);
  // Links the door to its press; both components sit on the station object.
  door.shapeGiverTweener = press;
  looks::AddGainLabel(door.gainText, object, 5.3f);  // over the round sign
  // DressMould takes the cloud by reference, so poofCloud must have been filled before this call.
  StationArt::DressMould(object, head, *press.poofCloud.Get(), door.newMesh, width, length);
}

// ---- packaging zone ----------------------------------------------------------------------

const std::vector<P>& PackagingParams() {
  static const std::vector<P> schema = {P::Number("width", 1, 10, kFullWidth),
                                        P::Number("length", 1, 10, 3)};
  return schema;
}

// Puts two wrapping arms a quarter of the width either side of the middle, 2.5 out at width 10,
// each with a bow below it.
void BuildPackaging(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item);
  const float length = Length(item, 3);
  PackagingZone& zone = object.AddComponent<PackagingZone>();
  Volume(object, width, 3.5f, length);
  looks::FloorPatch(object, width, length, Color{0.75f, 0.85f, 1.0f, 1});
  Arch(object, width, 3.4f, Color{0.3f, 0.5f, 0.9f, 1});
  WrapperTweener& wrapper = object.AddComponent<WrapperTweener>();
  const Color ribbon{0.9f, 0.2f, 0.3f, 1};
  for (float x : {-width * 0.25f, width * 0.25f}) {
    GameObject& arm = looks::Part("Arm", object, Vec3(x, 2.6f, 0));
    looks::Box(arm, Vec3(0.3f, 1.2f, 0.3f), kSteel);
    // Arm and bow are added in the same pass, so entry i of both lists belongs to the same side.
    wrapper.upDownTweenTransforms.emplace_back(arm.transform());
    GameObject& bow = looks::Part("Bow", object, Vec3(x, 1.6f, 0));
    looks::Box(bow, Vec3(0.6f, 0.3f, 0.3f), ribbon);
    wrapper.scaleTweenTransforms.emplace_back(bow.transform());
  }
  wrapper.upTweenAmount = 0.4f;
  wrapper.tweenDuration = 0.5f;
  looks::AddGainLabel(zone.gainText, object, 4.3f);  // over the gift
  // DressPackaging reads the arms and bows out of the wrapper, so the lists have to be complete by
  // now.
  StationArt::DressPackaging(object, wrapper, width, length);
}

// ---- wick pickup --------------------------------------------------------------------------

const std::vector<P>& WickParams() {
  // The upper limit follows the table: five models would allow 1 to 4. Index 0 cannot be chosen in
  // a level.
  static const std::vector<P> schema = {P::Integer(
      "wickIndex", 1, static_cast<double>(std::size(CandleFactory::kWickModels) - 1), 1)};
  return schema;
}

// Gathers the wick meshes in the order of kWickModels, so that wickIndex means the same entry in
// both. The model object starts with an empty filter, and the pickup gets hold of it through
// _meshFilter.
void BuildWick(GameObject& object, const TrackObjectEntry& item) {
  CollectableWick& wick = object.AddComponent<CollectableWick>();
  for (const char* model : CandleFactory::kWickModels) {
    wick._wickMeshes.push_back(CandleAssets::WickMesh(model));
  }
  engine::SceneKit::AddSphereCollider(object, 0.9f, true);
  looks::Box(looks::Part("Plate", object, Vec3(0, 0.05f, 0)), Vec3(0.9f, 0.1f, 0.9f), kFrame);
  GameObject& model = looks::Part("Model", object, Vec3(0, 0.7f, 0));
  // The wick models stand along -X from a candle's end; upright here, and larger.
  model.transform().SetLocalEulerAngles(Vec3(0, 0, -90));
  // The turn by -90 about Z takes the model's -X to +Y, so the wick points up.
  model.transform().SetLocalScale(Vec3(2));
  wick._meshFilter = model.AddComponent<engine::MeshFilter>();
  model.AddComponent<engine::MeshRenderer>().SetSharedMaterials(
      {CandleAssets::PlainWickMaterial()});
  GameObject& shine = looks::Part("Shine", object, Vec3(0, 0.8f, 0));
  looks::Box(shine, Vec3(1.4f, 0.06f, 0.02f), Color{1, 1, 0.8f, 0.6f});
  shine.AddComponent<ShineTweener>().rotateDuration = 1.5f;
  // Needs the mesh list and the filter from above, so it cannot move ahead of them.
  wick.LoadWick(item.params.value("wickIndex", 1));
  StationArt::DressWick(object, model, shine);
}

// ---- crusher -------------------------------------------------------------------------------

const std::vector<P>& CrusherParams() {
  // A crusher is 3 wide by default, not the whole track, which is why its builder passes its own
  // fallback to Width.
  static const std::vector<P> schema = {P::Number("width", 1, 10, 3), P::Number("cycle", 1, 8, 2),
                                        P::Number("phase", 0, 8, 0)};
  return schema;
}

// Sets a moving head over a fixed floor, each with a trigger. The head's look and collider both
// use headSize, so what the player sees is what hits.
void BuildCrusher(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item, 3);
  Arch(object, width, 4.6f, kFrame);
  GameObject& head = looks::Part("Head", object, Vec3(0, 3.2f, 0));
  head.SetTag("Crusher");
  const Vec3 headSize(width, 1.2f, 1.6f);
  looks::Box(head, headSize, Color{0.22f, 0.22f, 0.25f, 1});
  engine::SceneKit::AddKinematicBody(head);
  engine::SceneKit::AddBoxCollider(head, headSize, true);
  head.AddComponent<Crusher>();
  CrusherAnimation& slam = head.AddComponent<CrusherAnimation>();
  // Equal to the height the head is built at, so the animation's upper end matches the blockout.
  slam.upY = 3.2f;
  // Half of the head's 1.2 height: a taller head needs a larger value here, or it sinks into the
  // track.
  slam.downY = 0.6f;  // its underside on the track
  slam.cycleDuration = item.params.value("cycle", 2.0f);
  slam.phase = item.params.value("phase", 0.0f);

  GameObject& floor = looks::Part("Floor", object, Vec3(0, 0.2f, 0));
  // Spans -0.1 to 0.5 in height. The raised head's underside is at 2.6, so the two triggers
  // overlap only during the last 0.5 of the way down and the first 0.5 of the way up.
  engine::SceneKit::AddBoxCollider(floor, Vec3(width, 0.6f, 1.6f), true);
  looks::FloorPatch(object, width + 0.4f, 2.0f, Color{0.45f, 0.42f, 0.4f, 1});
  PoofCloudCollider& dust = floor.AddComponent<PoofCloudCollider>();
  // The dust needs to know the head's animation, so the head is built before the floor.
  dust._crusherAnimation = slam;
  dust.poofCloud = looks::Puff(floor, Color{0.8f, 0.75f, 0.65f, 0.8f}, 20, 3);
  HazardArt::DressCrusher(object, head, *dust.poofCloud.Get(), width, headSize);
}

// ---- zones -------------------------------------------------------------------------------------

const std::vector<P>& ZoneParams(double maxLength, double defaultLength) {
  // Keeps one schema for each pair of limit and default, filled on first use. A std::map does not
  // move its entries when others are added, so the references StationKind holds stay valid; a
  // std::vector of schemas would break them.
  static std::map<std::pair<double, double>, std::vector<P>> schemas;
  std::vector<P>& schema = schemas[{maxLength, defaultLength}];
  if (schema.empty()) {
    schema = {P::Number("width", 1, 10, kFullWidth),
              P::Number("length", 1, maxLength, defaultLength)};
  }
  return schema;
}

// Lays a trigger volume over a patch of the same size, then hands the object to its dressing. The
// negative gravity makes the embers rise instead of fall.
void BuildBurning(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item);
  const float length = Length(item, 3);
  object.AddComponent<CandleBurningZone>();
  Volume(object, width, 3, length);
  looks::FloorPatch(object, width, length, Color{1.0f, 0.45f, 0.1f, 1});
  looks::Spray(object, Color{1, 0.6f, 0.1f, 1}, 10, 20, -0.3f);
  HazardArt::DressBurning(object, width, length);
}

// Built like the burning zone but longer by default, with a thinner, slower rising and half
// transparent spray.
void BuildMelting(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item);
  const float length = Length(item, 8);
  object.AddComponent<CandleMeltingZone>();
  Volume(object, width, 3, length);
  looks::FloorPatch(object, width, length, Color{0.75f, 0.1f, 0.15f, 1});
  looks::Spray(object, Color{1, 0.3f, 0.2f, 0.6f}, 8, 15, -0.2f);
  HazardArt::DressMelting(object, width, length);
}

// Has no dressing step, so the patch and the arrows made here are its look.
void BuildTurning(GameObject& object, const TrackObjectEntry& item) {
  const float width = Width(item);
  const float length = Length(item, 2);
  object.AddComponent<VerticalTurningZone>();
  Volume(object, width, 3, length);
  looks::FloorPatch(object, width, length, Color{0.35f, 0.6f, 1.0f, 1});
  for (float x : {-width * 0.3f, 0.0f, width * 0.3f}) {
    // An arrow spans 0.02 to 0.04 in height and the patch ends at 0.021, so the arrows stand out
    // above it instead of flickering with it.
    GameObject& arrow = looks::Part("Arrow", object, Vec3(x, 0.03f, 0));
    looks::Box(arrow, Vec3(0.25f, 0.02f, length * 0.6f), Color{1, 1, 1, 1});
  }
}

// The width and length go to the patch; MudController is added with its own defaults.
void BuildMud(GameObject& object, const TrackObjectEntry& item) {
  object.AddComponent<MudController>();
  looks::FloorPatch(object, Width(item), Length(item, 6), Color{0.42f, 0.3f, 0.2f, 1});
}

}  // namespace

// Level files refer to the kinds by these names, so renaming one breaks the levels that use it.
// Each schema is built during this call, as its function is first used. The defaults given to
// ZoneParams must equal the Length fallback in the matching builder: 3, 8, 2 and 6.
void RegisterStationTrackObjects() {
  TrackObjectRegistry::Register("wax_pool", StationKind(BuildPool, PoolParams()));
  TrackObjectRegistry::Register("glitter_shower", StationKind(BuildGlitter, GlitterParams()));
  TrackObjectRegistry::Register("mould_door", StationKind(BuildMould, MouldParams()));
  TrackObjectRegistry::Register("packaging_zone", StationKind(BuildPackaging, PackagingParams()));
  TrackObjectRegistry::Register("wick", StationKind(BuildWick, WickParams()));
  TrackObjectRegistry::Register("crusher", StationKind(BuildCrusher, CrusherParams()));
  TrackObjectRegistry::Register("burning_zone", StationKind(BuildBurning, ZoneParams(20, 3)));
  TrackObjectRegistry::Register("melting_zone", StationKind(BuildMelting, ZoneParams(30, 8)));
  TrackObjectRegistry::Register("turning_zone", StationKind(BuildTurning, ZoneParams(10, 2)));
  TrackObjectRegistry::Register("mud", StationKind(BuildMud, ZoneParams(30, 6)));
  RegisterCutterTrackObjects();
}
