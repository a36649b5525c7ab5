// The hazards that cut candles: saw blades standing in the track and knives across it. Both
// carry the slicer's knife; the candles decide what a cut costs (KnifeSliceableAsync).
#include "candles/CutterTrackObjects.h"

#include "candles/GroundSaw.h"
#include "candles/HazardArt.h"
#include "candles/StationLooks.h"
#include "candles/StationParams.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/SceneKit.h"
#include "platform/slicer/Knife.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using P = StationParam;
namespace looks = StationLooks;

namespace {

const Color kBlade{0.8f, 0.82f, 0.86f, 1};
const Color kHousing{0.25f, 0.25f, 0.28f, 1};

const std::vector<P>& SawParams() {
  static const std::vector<P> schema = {
      P::Number("radius", 0.5, 2.5, 1.2), P::Boolean("swing", false),
      P::Choice("direction", {"left", "right"}, "right"), P::Number("swingAmount", 0, 9, 3),
      P::Number("startDelay", 0, 30, 0)};
  return schema;
}

// The blade stands in the track's length: its disc lies in the Y-Z plane and cuts lying
// candles across their length. The knife sits on an unturning child, so its axes give one
// plane whatever the spin: up x right points to -X.
void BuildSaw(GameObject& object, const TrackObjectEntry& item) {
  const float radius = item.params.value("radius", 1.2f);
  GroundSaw& saw = object.AddComponent<GroundSaw>();
  saw.swing = item.params.value("swing", false);
  saw.sawSwingDirection = item.params.value("direction", "right") == std::string("left")
                              ? SawSwingDirection::Left
                              : SawSwingDirection::Right;
  saw.sawSwingAmount = item.params.value("swingAmount", 3.0f);
  saw.startDelay = item.params.value("startDelay", 0.0f);
  looks::Box(looks::Part("Housing", object, Vec3(0, 0.05f, 0)),
             Vec3(0.35f, 0.1f, radius * 2 + 0.4f), kHousing);

  GameObject& blade = looks::Part("Blade", object, Vec3(0, 0.2f, 0));
  blade.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
  engine::Knife& knife = blade.AddComponent<engine::Knife>();
  knife.bladeDirection = Vec3(0, 1, 0);
  engine::SceneKit::AddBoxCollider(blade, Vec3(radius * 2, radius * 2, 0.12f), true);
  GameObject& disc = looks::Part("Disc", blade);
  GameObject& discMesh = looks::Part("DiscMesh", disc);
  discMesh.transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // the cylinder's axis along Z
  engine::SceneKit::AddCylinder(discMesh, radius, 0.08f, kBlade);
  for (int i = 0; i < 4; ++i) {  // spokes, so the spin shows
    GameObject& spoke = looks::Part("Spoke", disc);
    spoke.transform().SetLocalEulerAngles(Vec3(0, 0, 45.0f * static_cast<float>(i)));
    looks::Box(spoke, Vec3(radius * 1.8f, 0.12f, 0.1f), Color{0.55f, 0.57f, 0.6f, 1});
  }
  saw.sawMesh = disc.transform();
  HazardArt::DressSaw(object, disc, radius);
}

const std::vector<P>& KnifeParams() {
  static const std::vector<P> schema = {P::Number("height", 0.3, 3, 0.8),
                                        P::Number("width", 1, 10, 4)};
  return schema;
}

// A blade across the track at a height: it shaves the tops off the candles that pass
// under it, and a candle grown tall by its layers is cut near its middle. The cut always
// goes through a fixed point far to the left at the blade's height, so the plane is level
// and its upper side, the severed top, is the same for every candle.
void BuildKnife(GameObject& object, const TrackObjectEntry& item) {
  const float height = item.params.value("height", 0.8f);
  const float width = item.params.value("width", 4.0f);
  for (float x : {-width * 0.5f - 0.15f, width * 0.5f + 0.15f}) {
    looks::Box(looks::Part("Post", object, Vec3(x, (height + 0.4f) * 0.5f, 0)),
               Vec3(0.2f, height + 0.4f, 0.3f), kHousing);
  }
  GameObject& blade = looks::Part("Blade", object, Vec3(0, height, 0));
  blade.transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // up along the track, right across
  engine::Knife& knife = blade.AddComponent<engine::Knife>();
  knife.bladeDirection = Vec3(1, 0, 0);
  knife.collisionPointHardCoded = true;
  GameObject& point = looks::Part("CutPoint", object, Vec3(-50, height, 0));
  knife.collisionPoint = point.transform();
  // In the blade's turned frame: X across, Y along the track, Z up.
  engine::SceneKit::AddBoxCollider(blade, Vec3(width, 0.3f, 0.06f), true);
  looks::Box(blade, Vec3(width, 0.3f, 0.04f), kBlade);
  HazardArt::DressKnife(object, blade, height, width);
}

}  // namespace

void RegisterCutterTrackObjects() {
  TrackObjectRegistry::Register("saw", StationKind(BuildSaw, SawParams()));
  TrackObjectRegistry::Register("knife", StationKind(BuildKnife, KnifeParams()));
}
