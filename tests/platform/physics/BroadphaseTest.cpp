// The sweep along Z must find exactly the pairs that checking every two colliders finds,
// also while bodies move, colliders come and go and triggers turn solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/physics/PhysicsFixture.h"
#include "platform/Random.h"

namespace physics_test {
namespace {

using engine::Random;
using PhysicsBroadphase = PhysicsTest;
using PairSet = std::set<std::pair<uint64_t, uint64_t>>;

// C++ leaves the order of the three draws to the compiler, so one seed may give different scenes
// on different builds. The test therefore compares with a computed result, not with fixed numbers.
Vec3 RandomVec(float lo, float hi) {
  return Vec3(Random::Range(lo, hi), Random::Range(lo, hi), Random::Range(lo, hi));
}

// The reference answer, with no sorting or early exit along an axis. Disabled colliders are left
// out first, and each shape is computed once and not for every pair.
PairSet BruteForce(const std::vector<Collider*>& colliders) {
  struct Seen {
    Collider* collider;
    engine::WorldShape shape;
    engine::RigidBody* body;
  };
  std::vector<Seen> live;
  for (Collider* c : colliders) {
    if (c->IsActiveAndEnabled())
      live.push_back({c, c->ComputeWorldShape(), c->AttachedRigidBody()});
  }
  PairSet pairs;
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = i + 1; j < live.size(); ++j) {
      const Seen& a = live[i];
      const Seen& b = live[j];
      // A pair needs at least one trigger.
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      // Two colliders without a body don't count, nor do two of the same body; one with a body
      // against one without does.
      if ((!a.body && !b.body) || a.body == b.body) continue;
      if (!engine::ShapesOverlap(a.shape, b.shape)) continue;
      // The smaller key goes first, so each pair has one form. std::minmax returns references to
      // its arguments, so the result is used up within this statement; kept in an auto variable it
      // could dangle.
      pairs.insert(std::minmax(a.collider->Id().Key(), b.collider->Id().Key()));
    }
  }
  return pairs;
}

PairSet Reported(const engine::PhysicsWorld& physics) {
  PairSet pairs;
  // The keys go in as reported, without sorting, so equality with BruteForce also requires the
  // smaller key in a.
  for (const engine::TriggerPair& p : physics.TriggerPairs()) {
    pairs.insert({p.a.Key(), p.b.Key()});
  }
  return pairs;
}

TEST_F(PhysicsBroadphase, FindsTheSamePairsAsCheckingEveryTwoColliders) {
  Random::Seed(20240611);
  std::vector<Collider*> colliders;
  std::vector<engine::RigidBody*> kinematic;
  for (int i = 0; i < 400; ++i) {
    GameObject& object = world.CreateGameObject("C" + std::to_string(i));
    object.transform().SetPosition(
        Vec3(Random::Range(-2.0f, 2.0f), Random::Range(0.0f, 2.0f), Random::Range(0.0f, 100.0f)));
    object.transform().SetEulerAngles(RandomVec(0, 360));
    // Of the roles 0 to 9, the first four give a kinematic body, 4 joins the latest one as a
    // child, 5 gives a dynamic body and the rest have none of their own.
    const int role = Random::Range(0, 10);
    if (role < 4) {
      kinematic.push_back(&PhysicsTest::AddBody(object, Body::Kinematic));
    } else if (role == 4 && !kinematic.empty()) {
      // A second collider of an existing body, on a child.
      object.transform().SetParent(&kinematic.back()->transform(), true);
    } else if (role == 5) {
      // Without gravity the body doesn't fall out of the crowd during the rounds.
      PhysicsTest::AddBody(object, Body::Dynamic).useGravity = false;
    }
    Collider* collider = nullptr;
    switch (Random::Range(0, 3)) {
      case 0:
        collider = &object.AddComponent<engine::BoxCollider>();
        static_cast<engine::BoxCollider*>(collider)->size = RandomVec(0.2f, 2.0f);
        break;
      case 1:
        collider = &object.AddComponent<engine::SphereCollider>();
        static_cast<engine::SphereCollider*>(collider)->radius = Random::Range(0.1f, 1.0f);
        break;
      default: {
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.radius = Random::Range(0.1f, 0.6f);
        capsule.height = Random::Range(0.2f, 3.0f);
        capsule.direction = Random::Range(0, 3);
        collider = &capsule;
      }
    }
    collider->isTrigger = Random::Value() < 0.5f;
    collider->center = RandomVec(-0.3f, 0.3f);
    colliders.push_back(collider);
  }

  size_t seen = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The step must come before the comparison: BruteForce reads the colliders as they are now,
    // while the reported pairs date from the last step. Moves and switches made at the end of a
    // round are thus checked in the next.
    Step();
    const PairSet expected = BruteForce(colliders);
    EXPECT_EQ(Reported(world.physics()), expected);
    seen += expected.size();
    for (engine::RigidBody* body : kinematic) {
      // Up to 3.5 along Z in one round, longer than most of the shapes, so bodies overtake each
      // other in the sweep order.
      body->MovePosition(body->Position() + RandomVec(-0.5f, 0.5f) +
                         Vec3(0, 0, Random::Range(-3.0f, 3.0f)));
    }
    for (int k = 0; k < 20; ++k) {
      Collider* c = colliders[Random::Range(0, int(colliders.size()))];
      if (Random::Value() < 0.5f) {
        c->SetEnabled(!c->Enabled());
      } else {
        c->isTrigger = !c->isTrigger;
      }
    }
  }
  // Summed over all eight rounds. Two empty sets are equal as well, so without this a scene with
  // no overlaps would pass.
  EXPECT_GT(seen, 100u);  // the scene is dense enough to mean something
}

}  // namespace
}  // namespace physics_test
