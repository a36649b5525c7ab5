/*
 * Builds the gate and the summer scenery from simple boxes, cylinders and 3D texts under one root
 * object each. The gate's root also carries the trigger volume and the behaviour that plays the
 * video. The water is a sea slab with a beach on both sides and a row of palms on each, all placed
 * from the start and length of the stretch. Palms vary by a running seed instead of random
 * numbers, so the same stretch looks the same every time.
 */
#include "liveops/SummerEventPieces.h"

#include "liveops/SummerEventRewardedGate.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"

using engine::Color;
using engine::GameObject;
using engine::SceneKit;
using engine::Vec3;

namespace {

const Color kGatePost{1.0f, 0.62f, 0.2f, 1};
const Color kGateBeam{0.1f, 0.68f, 0.78f, 1};
const Color kSea{0.16f, 0.66f, 0.84f, 1};
const Color kBeach{0.98f, 0.87f, 0.62f, 1};
const Color kPalmTrunk{0.62f, 0.44f, 0.26f, 1};
const Color kPalmLeaves{0.2f, 0.66f, 0.3f, 1};
constexpr float kGateWidth = 10;

}  // namespace

namespace SummerEventPieces {

GameObject& BuildGate(engine::Transform* parent) {
  GameObject& gate = engine::World::Current().CreateGameObject("SummerEventGate", parent);
  for (float side : {-1.0f, 1.0f}) {
    // The posts stand at x -5.4 and 5.4, just outside the trigger, which ends at 5; a centre at
    // half the height puts their feet at 0.
    SceneKit::AddCylinder(
        SceneKit::Piece("Post", gate, {side * (kGateWidth * 0.5f + 0.4f), 2.3f, 0}), 0.35f, 4.6f,
        kGatePost);
  }
  SceneKit::AddBox(SceneKit::Piece("Beam", gate, {0, 4.9f, 0}), {kGateWidth + 1.8f, 1.6f, 0.4f},
                   kGateBeam);
  // The beam is 0.4 deep, so its face lies at z -0.2 and the texts float 0.05 in front of it.
  engine::Text3D& title = SceneKit::Piece("Title", gate, {0, 5.15f, -0.25f})
                              .AddComponent<engine::Text3D>("TRY SUMMER!");
  title.fontSize = 11;
  title.color = Color{1, 1, 1, 1};
  engine::Text3D& hint = SceneKit::Piece("Hint", gate, {0, 4.45f, -0.25f})
                             .AddComponent<engine::Text3D>("watch a video");
  hint.fontSize = 6;
  hint.color = Color{1, 0.95f, 0.7f, 1};
  // A sun over the beam.
  GameObject& sun = SceneKit::Piece("Sun", gate, {0, 6.6f, 0});
  sun.transform().SetLocalEulerAngles({90, 0, 0});
  SceneKit::AddCylinder(sun, 0.9f, 0.2f, Color{1.0f, 0.85f, 0.25f, 1});

  // The volume on the gate itself: its reports reach the gate's behaviour.
  SceneKit::AddBoxCollider(gate, {kGateWidth, 3, 0.8f}, true, {0, 1.5f, 0});
  SummerEventRewardedGate& behaviour = gate.AddComponent<SummerEventRewardedGate>();
  // The collider has to exist by now, since the result is dereferenced unchecked.
  behaviour._gateCollider = *gate.GetComponent<engine::BoxCollider>();
  return gate;
}

void BuildPalm(GameObject& parent, float height, int seed) {
  // The lean is -6, 0 or 6 degrees. Seed 8 leans by 6 and turns by 376 % 360 = 16 degrees.
  const float lean = float(seed % 3 - 1) * 6.0f;
  GameObject& palm = SceneKit::Piece("Palm", parent, {0, 0, 0});
  palm.transform().SetLocalEulerAngles({0, float(seed * 47 % 360), lean});
  SceneKit::AddCylinder(SceneKit::Piece("Trunk", palm, {0, height * 0.5f, 0}), 0.22f, height,
                        kPalmTrunk);
  for (int k = 0; k < 5; ++k) {
    // An empty pivot at the trunk's top: turning it in steps of 72 degrees swings the offset leaf
    // around the palm.
    GameObject& frond = SceneKit::Piece("Frond", palm, {0, height, 0});
    frond.transform().SetLocalEulerAngles({0, float(k) * 72.0f, 0});
    GameObject& leaf = SceneKit::Piece("Leaf", frond, {0, -0.35f, 1.3f});
    leaf.transform().SetLocalEulerAngles({25, 0, 0});
    SceneKit::AddBox(leaf, {0.9f, 0.12f, 2.8f}, kPalmLeaves);
  }
}

GameObject& BuildWater(engine::Transform* parent, float start, float length) {
  GameObject& water = engine::World::Current().CreateGameObject("SummerWater", parent);
  const float middle = start + length * 0.5f;
  // The slabs are 1 thick, so the sea's surface lies at -1.2 and the beach's at -0.8, the height
  // at which the palms stand.
  SceneKit::AddBox(SceneKit::Piece("Sea", water, {0, -1.7f, middle}), {420, 1, length}, kSea);
  int seed = 0;
  for (float side : {-1.0f, 1.0f}) {
    SceneKit::AddBox(SceneKit::Piece("Beach", water, {side * 9, -1.3f, middle}), {8, 1, length},
                     kBeach);
    // A length of 900 gives 30 palms a side. The seed runs on across the sides, and the shift of 4
    // either way keeps opposite palms from facing each other.
    for (float z = start; z < start + length; z += 30, ++seed) {
      GameObject& spot = SceneKit::Piece(
          "PalmSpot", water, {side * (8.0f + float(seed % 3) * 0.8f), -0.8f, z + side * 4});
      BuildPalm(spot, 4.5f + float(seed % 2), seed);
    }
  }
  SceneKit::WithoutShadows(water);
  return water;
}

}  // namespace SummerEventPieces
