/*
 * Builds the worker from three cached meshes and hangs the pieces so that they can be turned at
 * the joints. The body sits at hip height and carries the legs and the torso; the torso carries
 * the arms, so a lean takes the arms along and leaves the legs alone. BuildRunnerLook hides the
 * old renderers, creates the pieces with their materials, and hands their transforms to a
 * RunnerAnimator on the body. The sub-mesh numbers in the mesh functions must agree with the order
 * of the material lists there.
 */
#include "movement/RunnerLook.h"

#include "movement/PlayerMovementController.h"
#include "movement/RunnerAnimator.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace mb = engine::MeshBuilder;

namespace {

// Workwear: a hi-vis vest with silver bands over a navy shirt, a yellow hard hat.
const Color kVest{1.0f, 0.47f, 0.08f, 1};
const Color kBands{0.93f, 0.94f, 0.86f, 1};
const Color kShirt{0.2f, 0.32f, 0.58f, 1};
const Color kTrousers{0.17f, 0.21f, 0.36f, 1};
const Color kBoots{0.32f, 0.21f, 0.13f, 1};
const Color kSkin{0.96f, 0.74f, 0.6f, 1};
const Color kHat{1.0f, 0.8f, 0.12f, 1};
const Color kBelt{0.16f, 0.13f, 0.11f, 1};
const Color kGloves{0.95f, 0.9f, 0.74f, 1};

// Feet to hip joint. It has to match the length of the leg mesh, see LegMesh.
constexpr float kHipHeight = 0.95f;
constexpr float kShoulderHeight = 0.55f;  // above the hips, in the torso's frame
// Distance from the middle to one shoulder, so the two arm pivots are 0.66 apart; kHipWidth works
// the same way for the legs.
constexpr float kShoulderWidth = 0.33f;
constexpr float kHipWidth = 0.15f;

// The materials are shared, so changing one at run time would recolour everything else that uses
// it.
std::shared_ptr<engine::Material> Lit(const Color& color) {
  return engine::SceneKit::SharedMaterial("Lit", color);
}

// Torso, head and hat in the torso's frame (its origin at the hips), one sub-mesh a colour.
std::shared_ptr<engine::Mesh> TorsoMesh() {
  // Built on the first call and kept for the life of the program; later workers reuse the same
  // mesh, so it must not be altered for one of them.
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    // The values are sub-mesh numbers: the material list given to AddMesh for the torso follows
    // this same order. A new slot needs a material at the same place there.
    enum Slot : uint32_t { Vest, Bands, Shirt, Skin, Hat, Belt };
    // Flattened to 0.62 in depth, the radius of 0.3 becomes 0.186 front to back. The bands are
    // 0.305 by 0.19, just outside that, so they show on the vest instead of sinking into it.
    const auto body = mb::Capsule(0.3f, 0.8f, 14, 4);
    // This ring, the disc, the ball and the box are unit shapes; the scale in each Pose gives a
    // part its real size.
    const auto ring = mb::Cylinder(1, 1, 14, false);
    const auto disc = mb::Cylinder(1, 1, 14);
    const auto ball = mb::Sphere(1, 14, 6);
    const auto box = mb::Box(Vec3(1));
    // The profile runs from the rim, radius 0.225, up to radius 0 at height 0.24, which closes the
    // dome at the top.
    mb::LatheDef dome;
    dome.profile = {{0.225f, 0}, {0.22f, 0.07f}, {0.19f, 0.16f}, {0.11f, 0.22f}, {0, 0.24f}};
    dome.segments = 14;
    const auto hat = mb::Lathe(dome);
    std::vector<mb::MeshPart> parts = {
        {body, mb::Pose({0, 0.36f, 0}, Vec3(0), {1, 1, 0.62f}), Vest},
        // Bands round the vest, and two up the back where the camera sees them.
        {ring, mb::Pose({0, 0.2f, 0}, Vec3(0), {0.305f, 0.06f, 0.19f}), Bands},
        {ring, mb::Pose({0, 0.36f, 0}, Vec3(0), {0.305f, 0.06f, 0.19f}), Bands},
        {box, mb::Pose({-0.11f, 0.38f, -0.19f}, Vec3(0), {0.06f, 0.5f, 0.02f}), Bands},
        {box, mb::Pose({0.11f, 0.38f, -0.19f}, Vec3(0), {0.06f, 0.5f, 0.02f}), Bands},
        {ball, mb::Pose({0, 0.7f, 0}, Vec3(0), {0.13f, 0.06f, 0.1f}), Shirt},  // collar
        {ball, mb::Pose({0, 0.0f, 0}, Vec3(0), {0.27f, 0.12f, 0.18f}), Belt},
        {ring, mb::Pose({0, 0.76f, 0}, Vec3(0), {0.08f, 0.12f, 0.08f}), Skin},  // neck
        {ball, mb::Pose({0, 0.92f, 0.01f}, Vec3(0), {0.17f, 0.19f, 0.17f}), Skin},
        {ball, mb::Pose({0, 0.9f, 0.16f}, Vec3(0), {0.04f, 0.045f, 0.04f}), Skin},  // nose
        {hat, mb::Pose({0, 0.97f, 0}), Hat},
        {disc, mb::Pose({0, 0.985f, 0.04f}, Vec3(0), {0.26f, 0.02f, 0.28f}), Hat},  // brim
    };
    return mb::Join(parts, "RunnerTorso");
  }();
  return mesh;
}

// One arm hanging from its shoulder (-Y), sleeve then glove.
std::shared_ptr<engine::Mesh> ArmMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    const auto limb = mb::Capsule(0.085f, 0.4f, 10, 3);
    const auto ball = mb::Sphere(1, 10, 4);
    // Slot 0 is the sleeve and 1 the glove. The lower limb is pitched by -14 degrees and the glove
    // sits at z 0.09, giving the hanging arm a slight forward bend at the elbow.
    return mb::Join({{limb, mb::Pose({0, -0.17f, 0}), 0},
                     {limb, mb::Pose({0, -0.44f, 0.04f}, {-14, 0, 0}, {0.9f, 1, 0.9f}), 0},
                     {ball, mb::Pose({0, -0.66f, 0.09f}, Vec3(0), {0.1f, 0.11f, 0.1f}), 1}},
                    "RunnerArm");
  }();
  return mesh;
}

// One leg hanging from its hip, trousers then boot.
std::shared_ptr<engine::Mesh> LegMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    const auto limb = mb::Capsule(0.11f, 0.85f, 10, 3);
    const auto box = mb::Box(Vec3(1));
    const auto ball = mb::Sphere(1, 10, 4);
    // The origin is the hip joint. The boot's box is centred at -0.88 and 0.14 high, so its sole
    // is at -0.88 - 0.07 = -0.95, exactly kHipHeight below the hip. Change one without the other
    // and the feet float or sink.
    return mb::Join({{limb, mb::Pose({0, -0.4f, 0}), 0},
                     {box, mb::Pose({0, -0.88f, 0.05f}, Vec3(0), {0.22f, 0.14f, 0.34f}), 1},
                     {ball, mb::Pose({0, -0.86f, 0.2f}, Vec3(0), {0.11f, 0.09f, 0.09f}), 1}},
                    "RunnerLeg");
  }();
  return mesh;
}

}  // namespace

RunnerAnimator& BuildRunnerLook(GameObject& runner) {
  // The runner's box stays (hidden), so the game's objects keep their ids.
  for (engine::MeshRenderer* box : runner.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // Done before any piece is added; afterwards this search would find the worker's own renderers
    // and hide them too.
    box->SetEnabled(false);
  }
  // Has to exist before the first Piece call, and stays in force until the function returns.
  engine::CosmeticScope cosmetic;
  GameObject& body = engine::SceneKit::Piece("Worker", runner, {0, kHipHeight, 0});
  GameObject& torso = engine::SceneKit::Piece("Torso", body, Vec3(0));
  engine::SceneKit::AddMesh(
      torso, TorsoMesh(),
      {Lit(kVest), Lit(kBands), Lit(kShirt), Lit(kSkin), Lit(kHat), Lit(kBelt)});
  RunnerAnimator& animator = body.AddComponent<RunnerAnimator>();
  animator.body = body.transform();
  animator.torso = torso.transform();
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the left, toward -X: its shoulder is at (-0.33, 0.55, 0) in the torso's frame and
    // its hip at (-0.15, 0, 0) in the body's.
    const float x = side == 0 ? -1.0f : 1.0f;
    GameObject& arm = engine::SceneKit::Piece(side == 0 ? "LeftArm" : "RightArm", torso,
                                              {x * kShoulderWidth, kShoulderHeight, 0});
    engine::SceneKit::AddMesh(arm, ArmMesh(), {Lit(kShirt), Lit(kGloves)});
    GameObject& leg =
        engine::SceneKit::Piece(side == 0 ? "LeftLeg" : "RightLeg", body, {x * kHipWidth, 0, 0});
    engine::SceneKit::AddMesh(leg, LegMesh(), {Lit(kTrousers), Lit(kBoots)});
    (side == 0 ? animator.leftArm : animator.rightArm) = arm.transform();
    (side == 0 ? animator.leftLeg : animator.rightLeg) = leg.transform();
  }
  // The animator checks this reference before use and keeps the standing pose while it is empty.
  animator.movement = runner.GetComponent<PlayerMovementController>();
  return animator;
}
