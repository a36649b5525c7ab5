// Saws' sweep, crushers, burning and melting zones, turning zones and coins.
#include <gtest/gtest.h>

#include "candles/CandleBurningZone.h"
#include "candles/CandleMeltingZone.h"
#include "candles/Coin.h"
#include "candles/Crusher.h"
#include "candles/CrusherAnimation.h"
#include "candles/GroundSaw.h"
#include "candles/PoofCloudCollider.h"
#include "candles/VerticalTurningZone.h"
#include "core/EventManager.h"
#include "flow/GameBoot.h"
#include "platform/SceneKit.h"
#include "platform/render/ParticleEffect.h"
#include "candles/StationFixture.h"

namespace {

using engine::Vec3;
using testsupport::StationFixture;

// Puts a runner's chain, or nothing at all, in the way of one hazard at a time and checks what it
// costs. Motion over time is stepped frame by frame, while many contacts are made by handing a
// collider straight to OnTriggerEnter, so the result can be read before another step runs.
// Stations come from Place; the saw is put together by hand and takes its speeds from the shared
// settings. World, chain and price live on across the cases of a loop, so a looping test clears up
// or refills the chain between them.
class HazardsTest : public StationFixture {
 protected:
  HazardsTest() {
    settings.sawSwingSpeed = 2;
    settings.sawRotationSpeed = 360;
  }

  // A saw standing alone: its own object with a blade child to spin.
  GroundSaw& Saw(SawSwingDirection direction, bool swing, float delay) {
    // The fields are filled in after AddComponent but before the caller's first Step, so the saw
    // begins its delay and sweep with these values.
    engine::GameObject& object = world.CreateGameObject("Saw");
    object.transform().SetPosition({1, 0.5f, 30});
    engine::GameObject& blade = world.CreateGameObject("Blade", &object.transform());
    GroundSaw& saw = object.AddComponent<GroundSaw>();
    saw.gameSettings = &settings;
    saw.sawSwingDirection = direction;
    saw.sawSwingAmount = 2;
    saw.swing = swing;
    saw.startDelay = delay;
    saw.sawMesh = blade.transform();
    return saw;
  }
};

TEST_F(HazardsTest, ASawSweepsOneSideOfItsStartAfterItsDelay) {
  // Speed 2, width 2, frames of 0.125 s: 0.25 a frame, 8 frames a leg and one to turn.
  struct Case {
    SawSwingDirection direction;
    float lo, hi;
  };
  for (Case c : {Case{SawSwingDirection::Right, 1, 3}, Case{SawSwingDirection::Left, -1, 1}}) {
    GroundSaw& saw = Saw(c.direction, true, 0.3f);
    // 0.3 s lies between two frames (0.25 s) and three (0.375 s). The frame that ends the delay
    // does not move the saw yet, so x is still 1 below.
    Step(3, 0.125f);  // the delay runs out in the third frame
    EXPECT_TRUE(saw.Started());
    EXPECT_FLOAT_EQ(saw.transform().Position().x, 1);
    std::vector<float> turns;
    float lo = 1, hi = 1;
    SawSwingDirection heading = c.direction;
    // A leg and its turn take 9 frames, so 40 frames hold turns at 9, 18, 27 and 36, the four that
    // the size check asks for.
    for (int frame = 0; frame < 40; ++frame) {
      Step(1, 0.125f);
      const Vec3 p = saw.transform().Position();
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
      ASSERT_FLOAT_EQ(p.y, 0.5f);
      ASSERT_FLOAT_EQ(p.z, 30);
      if (saw.CurrentSwingDirection() != heading) {
        heading = saw.CurrentSwingDirection();
        // The saw resets its start position to the end it has just reached, so reading it as the
        // heading flips gives the turning point. Going right from 1 the list runs 3, 1, 3; going
        // left it runs -1, 1, -1.
        turns.push_back(saw.StartPosition().x);
      }
    }
    EXPECT_FLOAT_EQ(lo, c.lo);
    EXPECT_FLOAT_EQ(hi, c.hi);
    ASSERT_GE(turns.size(), 4u);
    const float first = c.direction == SawSwingDirection::Right ? c.hi : c.lo;
    const float second = c.direction == SawSwingDirection::Right ? c.lo : c.hi;
    EXPECT_EQ(turns[0], first);
    EXPECT_EQ(turns[1], second);
    EXPECT_EQ(turns[2], first);
    world.Destroy(saw.gameObject());
    Step(1, 0.125f);
  }
}

TEST_F(HazardsTest, ASawThatDoesNotSwingOnlySpins) {
  GroundSaw& saw = Saw(SawSwingDirection::Right, false, 0);
  Step(15, 0.1f);
  EXPECT_EQ(saw.transform().Position(), Vec3(1, 0.5f, 30));
  // 360 degrees a second, backwards about its own Z: a quarter turn after 0.25 s.
  GroundSaw& fresh = Saw(SawSwingDirection::Right, false, 0);
  Step(1);  // its start
  const engine::Quat before = fresh.sawMesh->LocalRotation();
  Step(1, 0.25f);
  // Taking the earlier rotation out leaves the turn in the blade's own frame, so whatever it spun
  // during its start step does not count.
  const engine::Quat turn = glm::inverse(before) * fresh.sawMesh->LocalRotation();
  // 360 degrees a second for 0.25 s is 90 degrees. Turned backwards about Z, the X axis ends at
  // (0, -1, 0); a forward spin would give +1.
  const Vec3 x = turn * Vec3(1, 0, 0);
  EXPECT_NEAR(x.y, -1, 1e-4f);
}

TEST_F(HazardsTest, TheCrusherBreaksTheChainAtTheCandleItHits) {
  struct Case {
    int hit;
    int left;
  };
  engine::GameObject& crusher = Place("crusher", 60);
  Crusher& head = *crusher.GetComponentInChildren<Crusher>();
  Step();
  // The hit candle goes with all those behind it, but the first one stays even when it is the one
  // hit: hit 2 leaves 2 of 4, and hit 0 leaves 1 rather than 0.
  for (Case c : {Case{0, 1}, Case{2, 2}, Case{3, 3}}) {
    auto chain = AddChain(4);
    // Read afresh for each case, so what earlier cases left in the sum does not matter. Each lost
    // candle is worth 1, so hit 2 lowers the price by 4 - 2 = 2.
    const float before = price->GetRawPrice();
    head.OnTriggerEnter(ColliderOf(*chain[static_cast<size_t>(c.hit)]));
    EXPECT_EQ(stack->GetStackableCount(), c.left) << "hit " << c.hit;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(chain[static_cast<size_t>(i)]->CheckCollected(), i < c.left) << c.hit << "," << i;
    }
    EXPECT_FLOAT_EQ(price->GetRawPrice(), before - static_cast<float>(4 - c.left));
    for (CollectableCandle* candle : chain) world.Destroy(candle->gameObject());
    // The candles were destroyed behind the stack's back, so both of its lists are emptied
    // together; entries left in either one would spoil the next chain.
    stack->stackable.clear();
    stack->stackableVelocity.clear();
    Step();
  }
}

TEST_F(HazardsTest, CandlesTheCrusherKnocksOffLandBesideTheLaneAndComeBackOnlyBySteering) {
  // The shipped throw and runner, on a track with its landing skin.
  const GameSettings shipped =
      GameSettings::LoadFromFile(GameBoot::DefaultAssetDir() / "tuning" / "game_settings.json");
  settings.chainBreakVelocity = shipped.chainBreakVelocity;
  settings.initialPlayerSpeed = shipped.initialPlayerSpeed;
  settings.playerHorizontalSpeed = shipped.playerHorizontalSpeed;
  engine::GameObject& track = world.CreateGameObject("Track");
  track.SetTag("Platform");
  track.transform().SetPosition({0, -0.5f, 200});
  // The solid box has its top at y = 0 and reaches 5 to each side, which is the limit the landing
  // check uses. The thin second box straddles that top, from -0.1 to 0.1.
  engine::SceneKit::AddBoxCollider(track, Vec3(10, 1, 500), false);
  engine::SceneKit::AddBoxCollider(track, Vec3(10, 0.2f, 500), true, Vec3(0, 0.5f, 0));
  Go();
  // Driving straight comes first and leaves one candle in the chain; the refill to seven then
  // readies the steering round.
  for (bool steer : {false, true}) {
    while (stack->GetStackableCount() < 7) AddChainCandle();
    Step(10);
    std::vector<CollectableCandle*> knocked;
    // Gathered before the break, since the stack no longer lists these candles afterwards. Index 0
    // is left out because the first candle stays.
    for (size_t i = 1; i < stack->stackable.size(); ++i) {
      knocked.push_back(stack->stackable[i]->gameObject().GetComponent<CollectableCandle>());
    }
    const float laneX = runnerBody->Position().x;
    stack->BreakAfter(stack->stackable[0]);  // the head came down on the first candle
    ASSERT_EQ(stack->GetStackableCount(), 1);
    bool steered = false;
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      // Once the first has landed, where the player sees it lie, steer over to it.
      if (steer && !steered && knocked.front()->collectable) {
        const float x = knocked.front()->transform().Position().x;
        // The drag is in pixels of a 1080 wide screen and is measured from the offset already
        // aimed for, not from where the runner is: 2.5 units to the right is 108 pixels.
        drag.Drag((x - movement->TargetXOffset()) * 1080 / 25);  // 25 units a screen width
        steered = true;
      }
    }
    if (steer) {
      EXPECT_EQ(stack->GetStackableCount(), 7) << "steered over: every candle taken back";
    } else {
      EXPECT_EQ(stack->GetStackableCount(), 1) << "driving straight takes none back";
      for (CollectableCandle* candle : knocked) {
        const Vec3 at = candle->transform().Position();
        EXPECT_TRUE(candle->collectable);
        EXPECT_LT(std::abs(at.x), 5.0f) << "on the track";
        // The lane's x was read before the break, so this is the sideways throw alone, wide enough
        // that a runner going straight on misses the candle.
        EXPECT_GT(std::abs(at.x - laneX), 1.5f) << "beside the lane";
      }
    }
  }
}

TEST_F(HazardsTest, TheCrusherHeadSlamsHoldsAndRisesAndItsDustPuffs) {
  engine::GameObject& crusher = Place("crusher", 10, {{"cycle", 2.0}, {"phase", 0.0}});
  CrusherAnimation& slam = *crusher.GetComponentInChildren<CrusherAnimation>();
  // Slam 0.15 s (accelerating), hold 0.45 s, rise 0.5 s, rest up until 2 s.
  EXPECT_FLOAT_EQ(slam.HeightAt(0), slam.upY);
  // Halfway through the 0.15 s slam the head has covered a quarter of its way (0.5 squared), which
  // tells an accelerating fall from a steady one.
  EXPECT_NEAR(slam.HeightAt(0.075f), slam.upY + (slam.downY - slam.upY) * 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(slam.HeightAt(0.3f), slam.downY);
  EXPECT_NEAR(slam.HeightAt(0.85f), (slam.upY + slam.downY) * 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(slam.HeightAt(1.5f), slam.upY);
  // The cycle is 2 s, so 2.3 s wraps round to 0.3 s, inside the hold.
  EXPECT_FLOAT_EQ(slam.HeightAt(2.3f), slam.downY);
  PoofCloudCollider& floor = *crusher.GetComponentInChildren<PoofCloudCollider>();
  Step(20);  // the head has come down onto the floor's volume
  EXPECT_TRUE(floor.poofCloud->IsAlive());
}

TEST_F(HazardsTest, BurningStripsOneLayerAndItsPrice) {
  AddChainCandle("first");
  CollectableCandle& candle = AddChainCandle("second");
  CandleBurningZone& zone = Station<CandleBurningZone>(Place("burning_zone", 40));
  candle.AddColorLayer({1, 0, 0, 1});
  candle.AddColorLayer({0, 1, 0, 1});
  Step(30);
  // Two layers were added and three are counted: a new candle already has one.
  ASSERT_EQ(candle.LayerCount(), 3);
  const float before = price->GetRawPrice();
  const Vec3 scale = candle.transform().LocalScale();
  // No step runs between this call and the checks, so layer, price and scale must all change
  // within the trigger itself.
  zone.OnTriggerEnter(ColliderOf(candle));
  EXPECT_EQ(candle.LayerCount(), 2);
  EXPECT_FLOAT_EQ(price->GetRawPrice(), before - 10);  // 5 x scoreMultiplier 2
  EXPECT_EQ(candle.transform().LocalScale(), scale - candle.scaleAddedPerLayer);
}

// Neither candle gets an added layer, so a burn would take the last one. The leader survives it,
// which keeps the chain from becoming empty.
TEST_F(HazardsTest, AOneLayerCandleBurnsAwayUnlessItLeadsTheChain) {
  CollectableCandle& first = AddChainCandle("first");
  CollectableCandle& second = AddChainCandle("second");
  CandleBurningZone& zone = Station<CandleBurningZone>(Place("burning_zone", 40));
  zone.OnTriggerEnter(ColliderOf(first));
  EXPECT_TRUE(first.CheckCollected());
  EXPECT_FALSE(first.gameObject().IsDestroyed());
  zone.OnTriggerEnter(ColliderOf(second));
  EXPECT_TRUE(second.gameObject().IsDestroyed());
  EXPECT_EQ(stack->GetStackableCount(), 1);
}

TEST_F(HazardsTest, MeltingStripsALayerEveryFullMeltAndSlowsTheRunner) {
  // The candle stands still inside the zone; totalMeltDuration 1 s = 50 physics steps.
  Go();
  movement->SetSpeed(settings.minZSpeed);
  CollectableCandle& first = AddChainCandle("first");
  first.AddColorLayer({1, 0, 0, 1});
  first.AddColorLayer({0, 0, 1, 1});
  Step(20);
  ASSERT_EQ(first.LayerCount(), 3);
  movement->PausePlayer();
  // The runner is paused first and the zone is then placed at the candle's own z, so the candle
  // cannot drift out while it melts.
  const float z = first.transform().Position().z;
  Place("melting_zone", z, {{"length", 2.0}});
  Step(3);
  EXPECT_FLOAT_EQ(movement->GetSpeed(), settings.playerSlowSpeed);
  EXPECT_TRUE(first.horizontalMeltingParticleSystem->IsPlaying());
  // 1 s of melting is 50 steps of 0.02 s inside after the one that entered.
  Step(60);
  EXPECT_EQ(first.LayerCount(), 2);
  // The melt time starts again once a layer is gone; had it run on, it would be past 1 s here.
  EXPECT_LT(first.MeltedDuration(), 0.2f);
  EXPECT_NEAR(first.WaxMaterial()->GetFloat("MeltAmount"), first.MeltedDuration(), 1e-5f);
}

TEST_F(HazardsTest, TheTurningZoneStandsEachCandleUpOnce) {
  AddChainCandle("first");
  CollectableCandle& chained = AddChainCandle("chained");
  CollectableCandle& broken = AddChainCandle("broken");
  stack->BreakAfter(engine::Ref<engine::RigidBody>(broken.Body()));
  VerticalTurningZone& zone = Station<VerticalTurningZone>(Place("turning_zone", 40));
  Step();
  // The chained candle enters twice. The zone remembers whom it has handled, so three calls leave
  // two entries and two Rotate sounds.
  for (CollectableCandle* candle : {&chained, &broken, &chained}) {
    zone.OnTriggerEnter(ColliderOf(*candle));
  }
  EXPECT_TRUE(chained.rolling->GetVertical());
  EXPECT_TRUE(broken.rolling->GetVertical());
  EXPECT_EQ(zone._processedCandles.size(), 2u);
  EXPECT_EQ(Pitches("Rotate").size(), 2u);
}

// Adds up values instead of counting calls, so a coin of 3 paid out twice would show as 6.
struct CoinCounter {
  int total = 0;
  void OnCoin(int value) { total += value; }
};

TEST_F(HazardsTest, OnlyTheRunnerTakesACoin) {
  CoinCounter counter;
  // The event is shared by the whole program and keeps a pointer to this local counter, so it must
  // be removed before the test returns. The checks in between use EXPECT, which does not leave
  // early and skip the removal.
  EventManager::CoinCollected.Add(&counter, &CoinCounter::OnCoin);
  CollectableCandle& candle = AddChainCandle();
  engine::GameObject& object = Place("coin", 50, {{"value", 3}});
  Coin& coin = Station<Coin>(object);
  coin.OnTriggerEnter(ColliderOf(candle));
  EXPECT_EQ(counter.total, 0);
  EXPECT_FALSE(object.IsDestroyed());
  engine::SceneKit::AddBoxCollider(*runner, Vec3(1, 2, 1), false);
  engine::Collider& runnerCollider = *runner->GetComponent<engine::Collider>();
  coin.OnTriggerEnter(runnerCollider);
  // The taken coin is already marked destroyed but can still be called within the step, so it has
  // to refuse a second payment itself.
  coin.OnTriggerEnter(runnerCollider);  // the same step: already taken
  EXPECT_EQ(counter.total, 3);
  EXPECT_TRUE(object.IsDestroyed());
  EventManager::CoinCollected.Remove(&counter, &CoinCounter::OnCoin);
}

}  // namespace
