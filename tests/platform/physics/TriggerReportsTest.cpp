// Trigger enter / stay / exit: which pairs report, when, to whom, and what happens when
// handlers or game code take a side away.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using PhysicsTriggers = PhysicsTest;

// Feet has no body of its own, so its collider counts as part of Runner's body. A report for that
// collider goes to the recorders on both objects, which is why the two expect equal counts.
TEST_F(PhysicsTriggers, RunnerPassingAGateEntersStaysAndExitsOnBothSides) {
  // The runner's collider sits on a child; its body (and a listener) on the parent.
  GameObject& gate = MakeBox("Gate", Vec3(0, 0, 0), true);
  Listen(gate);
  GameObject& runner = world.CreateGameObject("Runner");
  runner.transform().SetPosition(Vec3(0, 0, -3));
  auto& body = AddBody(runner, Body::Kinematic);
  Listen(runner);
  GameObject& feet = MakeBox("Feet", Vec3(0), false);
  // With false the local position stays zero, so the feet sit at the runner's z of -3 and move
  // with it.
  feet.transform().SetParent(&runner.transform(), false);
  Listen(feet);

  // Step k puts the runner at z = -3 + 0.5 k; the unit boxes touch for |z| <= 1.
  struct Expected {
    int enter, stay, exit;
  };
  // Counts add up because the log is not cleared between steps. At k = 4, z = -1 and the faces
  // just touch: an enter, with no stay in that same step. Steps 5 to 8 (z = -0.5 to 1) add one
  // stay each, and k = 9 at z = 1.5 brings the exit.
  const Expected expected[] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0},
                               {1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 4, 1}, {1, 4, 1}, {1, 4, 1}};
  for (int k = 0; k < int(std::size(expected)); ++k) {
    // The move is applied by the step that follows, and the pairs found in that step already use
    // the new position.
    body.MovePosition(Vec3(0, 0, -3 + 0.5f * k));
    Step();
    SCOPED_TRACE("step " + std::to_string(k));
    EXPECT_FLOAT_EQ(body.Position().z, -3 + 0.5f * k);
    for (const char* receiver : {"Gate", "Feet", "Runner"}) {
      SCOPED_TRACE(receiver);
      EXPECT_EQ(log.Count(receiver, 'E'), expected[k].enter);
      EXPECT_EQ(log.Count(receiver, 'S'), expected[k].stay);
      EXPECT_EQ(log.Count(receiver, 'X'), expected[k].exit);
    }
  }
  // Reports name the object that holds the collider, so the gate is told of Feet and not of
  // Runner.
  for (const Report& r : log.reports) EXPECT_EQ(r.other, r.receiver == "Gate" ? "Feet" : "Gate");
}

// A and B overlap in each row, so only the trigger flags and bodies decide. One trigger and one
// body are enough, and they may sit on the same side or on opposite sides.
TEST_F(PhysicsTriggers, APairNeedsATriggerAndABody) {
  struct Case {
    const char* name;
    bool aTrigger;
    Body aBody;
    bool bTrigger;
    Body bBody;
    bool reports;
  };
  const Case cases[] = {
      {"trigger and solid, no body", true, Body::None, false, Body::None, false},
      {"two triggers, no body", true, Body::None, true, Body::None, false},
      {"two solids, kinematic", false, Body::Kinematic, false, Body::None, false},
      {"two solids, both kinematic", false, Body::Kinematic, false, Body::Kinematic, false},
      {"static trigger, kinematic solid", true, Body::None, false, Body::Kinematic, true},
      {"static solid, kinematic trigger", false, Body::None, true, Body::Kinematic, true},
      {"two kinematic triggers", true, Body::Kinematic, true, Body::Kinematic, true},
      {"static trigger, dynamic solid", true, Body::None, false, Body::Dynamic, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one log, so earlier reports must go before anything is counted.
    log.reports.clear();
    GameObject& a = MakeBox("A", Vec3(0), c.aTrigger, c.aBody);
    GameObject& b = MakeBox("B", Vec3(0.5f, 0, 0), c.bTrigger, c.bBody);
    // The lookup gives null for a box made with Body::None. Without gravity a dynamic B stays
    // where it overlaps A.
    if (auto* rb = b.GetComponent<engine::RigidBody>()) rb->useGravity = false;
    Listen(a);
    Listen(b);
    // Two steps, so that a pair entering again on the second would raise the count above 1.
    Step(2);
    EXPECT_EQ(log.Count("A", 'E'), c.reports ? 1 : 0);
    EXPECT_EQ(log.Count("B", 'E'), c.reports ? 1 : 0);
    EXPECT_EQ(world.physics().TriggerPairs().size(), c.reports ? 1u : 0u);
    world.Destroy(a);
    world.Destroy(b);
    Step();
  }
}

// A trigger overlapping a solid that has a body would normally pair, but here both colliders
// belong to Chain's body. The AttachedRigidBody check ties the silence to that cause.
TEST_F(PhysicsTriggers, CollidersOfOneBodyNeverPair) {
  GameObject& chain = MakeBox("Chain", Vec3(0), false, Body::Kinematic);
  GameObject& link = MakeBox("Link", Vec3(0), true);
  link.transform().SetParent(&chain.transform(), false);
  Listen(chain);
  Listen(link);
  Step(3);
  EXPECT_TRUE(log.reports.empty());
  EXPECT_EQ(link.GetComponent<Collider>()->AttachedRigidBody(),
            chain.GetComponent<engine::RigidBody>());
}

// A candle inside a solid station box; each change takes the pair away, undoing it brings
// it back.
TEST_F(PhysicsTriggers, TakingASideAwayReportsExitOnceAndUndoingItEntersAgain) {
  struct Case {
    const char* name;
    std::function<void(GameObject&, bool)> takeAway;  // (candle, away)
    // False only for the deactivated object, whose own recorder goes quiet with it; the station
    // hears the exit in each case.
    bool candleHearsExit;
  };
  // The station is solid and has no body, so the pair depends on the candle for both its trigger
  // and its body. Losing either one ends the pair although the boxes still overlap.
  const Case cases[] = {
      {"collider disabled",
       [](GameObject& o, bool away) { o.GetComponent<Collider>()->SetEnabled(!away); }, true},
      {"object deactivated", [](GameObject& o, bool away) { o.SetActive(!away); }, false},
      {"trigger turned solid",
       [](GameObject& o, bool away) { o.GetComponent<Collider>()->isTrigger = !away; }, true},
      {"body disabled",
       [](GameObject& o, bool away) { o.GetComponent<engine::RigidBody>()->SetEnabled(!away); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.reports.clear();
    GameObject& station = MakeBox("Station", Vec3(0), false);
    GameObject& candle = MakeBox("Candle", Vec3(0, 0.5f, 0), true, Body::Kinematic);
    Listen(station);
    Listen(candle);
    // The first step enters and the second adds the one stay that is checked again after the exit.
    Step(2);
    ASSERT_EQ(log.Count("Station", 'E'), 1);

    c.takeAway(candle, true);
    Step(3);
    EXPECT_EQ(log.Count("Station", 'X'), 1);
    EXPECT_EQ(log.Count("Candle", 'X'), c.candleHearsExit ? 1 : 0);
    EXPECT_EQ(log.Count("Station", 'S'), 1);  // none after the exit
    EXPECT_TRUE(world.physics().TriggerPairs().empty());

    c.takeAway(candle, false);
    // One step is enough for a fresh enter. The totals reach 2 because the log is kept within a
    // case.
    Step();
    EXPECT_EQ(log.Count("Station", 'E'), 2);
    EXPECT_EQ(log.Count("Candle", 'E'), 2);
    world.Destroy(station);
    world.Destroy(candle);
    Step();
  }
}

TEST_F(PhysicsTriggers, CandleTurnedSolidInsideATriggerLeavesAndComesBackAsSolid) {
  GameObject& station = MakeBox("Station", Vec3(0), true);
  GameObject& candle = MakeBox("Candle", Vec3(0, 0.5f, 0), true, Body::Kinematic);
  Listen(station);
  Step(2);
  // Changed between steps, so the next single step has to report both the exit and the new enter,
  // in that order.
  candle.GetComponent<Collider>()->isTrigger = false;
  Step();
  // The pair still counts (the station is a trigger), so it ends and begins again.
  const std::vector<Report> expected = {{"Station", 'E', "Candle"},
                                        {"Station", 'S', "Candle"},
                                        {"Station", 'X', "Candle"},
                                        {"Station", 'E', "Candle"}};
  EXPECT_EQ(log.reports, expected);
  Step();
  EXPECT_EQ(log.reports.back(), (Report{"Station", 'S', "Candle"}));
  EXPECT_EQ(log.Count("Station", 'X'), 1);
}

// Melts (destroys) its candle from its own Update, after the frame's fixed steps.
class Melter final : public engine::Component {
  ENGINE_COMPONENT(Melter)

 public:
  bool meltNow = false;
  void Update() override {
    if (meltNow) engine::World::Current().Destroy(gameObject());
  }
};

TEST_F(PhysicsTriggers, DestroyedSideLeavesWithOneExitToTheSideThatStays) {
  struct Case {
    const char* name;
    bool inUpdate;  // destroyed in its own Update (removed before any step sees it)
  };
  for (const Case& c :
       {Case{"destroyed between frames", false}, Case{"destroyed in Update", true}}) {
    SCOPED_TRACE(c.name);
    log.reports.clear();
    GameObject& station = MakeBox("Station", Vec3(0), true);
    GameObject& candle = MakeBox("Candle", Vec3(0, 0.5f, 0), false, Body::Kinematic);
    Listen(station);
    Listen(candle);
    auto& melter = candle.AddComponent<Melter>();
    Step(2);
    ASSERT_EQ(log.Count("Station", 'E'), 1);
    const size_t objects = world.ObjectCount();

    // In the Update case the frame's fixed step has already run with the candle in place, so the
    // exit must come with the removal later in that same frame. In the other case the candle is
    // already marked for removal when the step begins. Both must leave the same final report.
    if (c.inUpdate) {
      melter.meltNow = true;
    } else {
      world.Destroy(candle);
    }
    Step();
    EXPECT_EQ(world.ObjectCount(), objects - 1);
    EXPECT_EQ(log.Count("Station", 'X'), 1);
    EXPECT_EQ(log.reports.back(), (Report{"Station", 'X', "Candle"}));
    EXPECT_EQ(log.Count("Candle", 'X'), 0);  // marked for removal: it hears nothing more
    // Taken as a baseline because the number of stays the candle heard may differ between the two
    // cases.
    const int candleHeard = log.CountFor("Candle");
    Step(3);
    EXPECT_EQ(log.Count("Station", 'X'), 1);
    EXPECT_EQ(log.CountFor("Candle"), candleHeard);
    EXPECT_TRUE(world.physics().TriggerPairs().empty());
    world.Destroy(station);
    Step();
  }
}

TEST_F(PhysicsTriggers, EnterHandlerThatDestroysTheOtherObjectIsSafe) {
  GameObject& furnace = MakeBox("Furnace", Vec3(0), true);
  Recorder& recorder = Listen(furnace);
  recorder.onEnter = [this](Collider& other) { world.Destroy(other.gameObject()); };
  // Offsets of 0, 0.3 and 0.6 all lie within the contact distance of 1 between unit boxes, so the
  // three candles enter in the same step.
  for (int i = 0; i < 3; ++i) {
    GameObject& candle =
        MakeBox("Candle" + std::to_string(i), Vec3(0, 0, 0.3f * i), false, Body::Kinematic);
    Listen(candle);
  }
  const size_t objects = world.ObjectCount();
  Step();
  EXPECT_EQ(world.ObjectCount(), objects - 3);
  // The furnace's handler runs before the candle's side is told, and a destroyed candle is
  // skipped, hence zero reports for the candles. The furnace still gets one exit for each enter,
  // within the same step.
  EXPECT_EQ(log.Count("Furnace", 'E'), 3);
  EXPECT_EQ(log.Count("Furnace", 'X'), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(log.CountFor("Candle" + std::to_string(i)), 0);
  Step(2);
  // Three enters and three exits; the later steps must add nothing.
  EXPECT_EQ(log.reports.size(), 6u);
}

TEST_F(PhysicsTriggers, HandlersMayDisableAndCreateCollidersMidReport) {
  GameObject& pickup = MakeBox("Pickup", Vec3(0), true);
  GameObject& runner = MakeBox("Runner", Vec3(0, 0, 0.5f), false, Body::Kinematic);
  Recorder& recorder = Listen(pickup);
  Listen(runner);
  // Runs while reports are being delivered: it disables one side of the pair under way and adds a
  // new collider to the world in the middle of that work.
  recorder.onEnter = [this](Collider& other) {
    if (other.gameObject().Name() != "Runner") return;
    // Collecting: the pickup switches off and a reward trigger appears in its place.
    world.FindGameObject("Pickup")->GetComponent<Collider>()->SetEnabled(false);
    GameObject& reward = MakeBox("Reward", Vec3(0), true);
    Listen(reward);
  };
  Step();
  EXPECT_EQ(log.Count("Runner", 'E'), 1);  // its side still hears the enter under way
  Step();
  // The pair ends one step after the collider was disabled, and the disabled side still hears its
  // exit.
  EXPECT_EQ(log.Count("Pickup", 'X'), 1);
  EXPECT_EQ(log.Count("Runner", 'X'), 1);
  EXPECT_EQ(log.Count("Reward", 'E'), 1);
  Step();
  // One stay after three steps places the reward's enter in the second step. Had it entered in the
  // step that created it, there would be two stays by now.
  EXPECT_EQ(log.Count("Reward", 'S'), 1);
}

}  // namespace
}  // namespace physics_test
