// Dynamic bodies fly under gravity and come to rest on the track's solid boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using PhysicsBodies = PhysicsTest;

TEST_F(PhysicsBodies, ThrownCandleLandsOnTheTrackAndStaysThere) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> shape;
  };
  const Case cases[] = {
      {"box",
       [](GameObject& o) { o.AddComponent<engine::BoxCollider>().size = Vec3(0.3f, 1, 0.3f); }},
      {"sphere", [](GameObject& o) { o.AddComponent<engine::SphereCollider>().radius = 0.25f; }},
      {"standing capsule",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<engine::CapsuleCollider>();
         capsule.radius = 0.15f;
         capsule.height = 1;
       }},
      {"lying capsule",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<engine::CapsuleCollider>();
         capsule.radius = 0.15f;
         capsule.height = 1;
         capsule.direction = 2;
       }},
  };
  // Top of the track at y = 0; the candle flies through a gate trigger that must not stop it.
  MakeBox("Track", Vec3(0, -0.5f, 10), false, Body::None, Vec3(4, 1, 40));
  MakeBox("Gate", Vec3(0, 2, 1), true, Body::None, Vec3(4, 2, 0.1f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& candle = world.CreateGameObject("Candle");
    candle.transform().SetPosition(Vec3(0, 2, 0));
    c.shape(candle);
    auto& body = AddBody(candle, Body::Dynamic);
    body.velocity = Vec3(0.5f, 3, 2);
    body.freezeRotationZ = true;
    body.angularVelocity = Vec3(0, 1, 5);  // spins about Y only
    auto& collider = *candle.GetComponent<Collider>();

    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 150; ++i) {
      Step();
      lowest = std::min(lowest, collider.WorldBounds().Min().y);
      highest = std::max(highest, collider.WorldBounds().Min().y);
    }
    EXPECT_GT(highest, 1.5f);   // it flew up first
    EXPECT_GT(lowest, -0.06f);  // never sank into the track by more than one step's fall
    EXPECT_NEAR(collider.WorldBounds().Min().y, 0, 0.01f);
    EXPECT_LT(glm::length(body.velocity), 0.01f);
    EXPECT_GT(body.Position().z, 1.5f);
    EXPECT_EQ(body.angularVelocity.z, 0);
    const Vec3 rest = body.Position();
    Step(100);
    EXPECT_LT(glm::length(body.Position() - rest), 1e-3f);
    world.Destroy(candle);
    Step();
  }
}

TEST_F(PhysicsBodies, KinematicBodiesGoWhereTheyAreToldAndIgnoreGravity) {
  GameObject& runner = MakeBox("Runner", Vec3(0, 5, 0), false, Body::Kinematic);
  auto& body = *runner.GetComponent<engine::RigidBody>();
  body.useGravity = true;
  body.velocity = Vec3(0, -10, 0);
  body.MovePosition(Vec3(1, 5, 3));
  body.MoveRotation(engine::EulerToQuat(Vec3(0, 90, 0)));
  EXPECT_EQ(body.Position(), Vec3(0, 5, 0));  // applied by the next step
  Step(5);
  EXPECT_EQ(body.Position(), Vec3(1, 5, 3));
  EXPECT_NEAR(runner.transform().EulerAngles().y, 90, 1e-3f);
}

TEST_F(PhysicsBodies, GravityIsSetOnTheWorld) {
  world.physics().SetGravity(Vec3(0, 0, 5));
  GameObject& candle = MakeBox("Candle", Vec3(0), false, Body::Dynamic);
  Step(50);  // one second
  EXPECT_NEAR(candle.GetComponent<engine::RigidBody>()->velocity.z, 5, 1e-3f);
  EXPECT_EQ(candle.transform().Position().y, 0);
}

}  // namespace
}  // namespace physics_test
