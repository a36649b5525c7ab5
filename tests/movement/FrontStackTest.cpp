// Placement of the chain and its insert / remove / break semantics.
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventManager.h"
#include "platform/render/MeshRenderer.h"
#include "support/RunFixture.h"

namespace {

using engine::Vec3;
using testsupport::RunFixture;

struct LostCounter {
  int count = 0;
  void OnLost() { ++count; }
};

class FrontStackTest : public RunFixture {
 protected:
  FrontStackTest() { EventManager::SessionLost.Add(&lost, &LostCounter::OnLost); }
  ~FrontStackTest() override { EventManager::SessionLost.Remove(&lost, &LostCounter::OnLost); }

  float X(const CollectableCandle* c) const { return c->transform().Position().x; }
  LostCounter lost;
};

TEST_F(FrontStackTest, ChainStandsRigidlyAheadOfTheRunnerAlongZ) {
  runnerBody->transform().SetPosition({0, 0, 10});
  auto chain = AddChain(2);
  for (CollectableCandle* c : chain) c->transform().SetLocalScale(Vec3(1));
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_FLOAT_EQ(chain[0]->transform().Position().z, 12);
    ASSERT_FLOAT_EQ(chain[1]->transform().Position().z, 14);
  }
  // Lying candles settle with their centre at their Z scale.
  EXPECT_NEAR(chain[1]->transform().Position().y, 1, 1e-3f);
}

TEST_F(FrontStackTest, ASwerveBendsTheChainWithTheDampedLagAndTheSideLimit) {
  auto chain = AddChain(3);
  Step();
  runnerBody->transform().SetPosition({3, 0, 0});  // the runner jumps 3 units at once
  // Worked out by hand: the 2D smoothing toward the candle behind (T 0.08, S 60), then no
  // more than 0.8 sideways from it.
  const float expected[3][3] = {
      {2.2f, 1.4f, 0.6f}, {2.479234f, 1.679234f, 0.879234f}, {2.661057f, 1.889409f, 1.089409f}};
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(X(chain[static_cast<size_t>(i)]), expected[frame][i], 1e-4f)
          << "frame " << frame + 1 << " candle " << i;
    }
  }
  for (int frame = 0; frame < 60; ++frame) {
    runnerBody->transform().SetPosition({3 * std::sin(frame * 0.7f), 0, 0});
    Step();
    float behind = runnerBody->Position().x;
    for (CollectableCandle* c : chain) {
      EXPECT_LE(std::abs(X(c) - behind), 0.8f + 1e-5f);
      behind = X(c);
    }
  }
}

TEST_F(FrontStackTest, ZeroReachTimeHardlyMovesTheChainSideways) {
  settings.frontStackXReachDuration = 0;
  settings.frontStackMaxXDistance = 10;  // only the speed cap acts here
  auto chain = AddChain(1);
  Step();
  runnerBody->transform().SetPosition({3, 0, 0});
  Step();
  // Capped at frontStackMaxXVelocity x 0.0001 per frame.
  EXPECT_NEAR(X(chain[0]), 60 * 0.0001f, 1e-5f);
}

TEST_F(FrontStackTest, BreakAfterKeepsTheCandlesBehindAndNeverTheFirst) {
  struct Case {
    int hit;  // -1: a body not in the chain
    int left;
  };
  for (Case c : {Case{0, 1}, Case{2, 2}, Case{4, 4}, Case{-1, 5}}) {
    auto chain = AddChain(5);
    CollectableCandle& stranger = AddPickup(4, 40);
    const int warnings = HapticCount(HapticTypes::Warning);
    const float priceBefore = price->GetRawPrice();
    stack->BreakAfter(c.hit < 0 ? stranger.Body() : chain[static_cast<size_t>(c.hit)]->Body());
    EXPECT_EQ(stack->GetStackableCount(), c.left) << "hit " << c.hit;
    EXPECT_EQ(HapticCount(HapticTypes::Warning), warnings + 1);
    for (int i = 0; i < 5; ++i) {
      const bool kept = i < c.left;
      EXPECT_EQ(chain[static_cast<size_t>(i)]->CheckCollected(), kept) << i;
      EXPECT_EQ(chain[static_cast<size_t>(i)]->gameObject().Tag(),
                kept ? "CollectedCandle" : "CollectableCandle");
    }
    // Every candle that broke off took its price with it.
    EXPECT_FLOAT_EQ(priceBefore - price->GetRawPrice(), static_cast<float>(5 - c.left));
    for (CollectableCandle* candle : chain) world.Destroy(candle->gameObject());
    world.Destroy(stranger.gameObject());
    Step();
    stack->stackable.clear();
    stack->stackableVelocity.clear();
  }
  EXPECT_EQ(lost.count, 0);
}

TEST_F(FrontStackTest, RemoveBreaksOffEverythingAheadAndAnEmptyChainLosesOnce) {
  auto chain = AddChain(4);
  stack->RemoveCandle(chain[1]->Body());
  ASSERT_EQ(stack->GetStackableCount(), 1);
  EXPECT_TRUE(chain[0]->CheckCollected());
  // The removed candle is left to its caller; the ones ahead flew off.
  EXPECT_EQ(chain[1]->gameObject().Tag(), "CollectedCandle");
  EXPECT_FALSE(chain[2]->Body()->isKinematic);
  EXPECT_EQ(chain[3]->Body()->velocity, settings.chainBreakVelocity);
  EXPECT_EQ(lost.count, 0);

  stack->RemoveCandle(chain[1]->Body());  // not in the chain any more: nothing
  stack->RemoveCandle(chain[0]->Body());
  EXPECT_EQ(stack->GetStackableCount(), 0);
  EXPECT_EQ(lost.count, 1);
  stack->RemoveCandle(chain[0]->Body());
  stack->BreakAfter(chain[0]->Body());
  EXPECT_EQ(lost.count, 1);
}

TEST_F(FrontStackTest, AHitOnAnAlreadyEmptyChainLosesTheLevelOnceAndOnlyOnce) {
  // The last candle went without a word (here: taken out of the list directly); a crusher
  // then meets a candle that is no longer in the chain.
  CollectableCandle& only = AddChainCandle("only");
  stack->stackable.clear();
  stack->stackableVelocity.clear();
  ASSERT_EQ(lost.count, 0);
  stack->BreakAfter(only.Body());
  EXPECT_EQ(lost.count, 1);
  stack->BreakAfter(only.Body());
  EXPECT_EQ(lost.count, 1);
  // A candle picked up after the loss and removed again loses nothing more.
  CollectableCandle& late = AddChainCandle("late");
  stack->RemoveCandle(late.Body());
  EXPECT_EQ(stack->GetStackableCount(), 0);
  EXPECT_EQ(lost.count, 1);
}

TEST_F(FrontStackTest, AfterTheFinishAnEmptyChainLosesNothingAndFinishersSteerToTheMiddle) {
  auto chain = AddChain(2);
  runnerBody->transform().SetPosition({3, 0, 0});
  stack->ReachFinish(chain[1]->Body());
  EXPECT_TRUE(stack->LevelEnded());
  Step(90);
  EXPECT_NEAR(X(chain[0]), 3, 1e-3f);
  EXPECT_NEAR(X(chain[1]), 0, 1e-3f);  // the side limit counts from the middle too
  stack->RemoveCandle(chain[0]->Body());
  EXPECT_EQ(stack->GetStackableCount(), 0);
  EXPECT_EQ(lost.count, 0);
}

TEST_F(FrontStackTest, AddAfterSegmentInsertsBehindTheTouchedCandle) {
  auto chain = AddChain(3);
  CollectableCandle& late = AddPickup(0, 30);
  late.addToEnd = false;
  late.JoinChain(chain[0]->Body());
  EXPECT_EQ(stack->FindStackable(late.Body()), 1);
  EXPECT_EQ(stack->FindStackable(chain[1]->Body()), 2);
  EXPECT_EQ(stack->stackableVelocity.size(), 4u);
  EXPECT_EQ(stack->FindStackable(AddPickup(0, 40).Body()), -1);
}

TEST_F(FrontStackTest, CameraHearsTheChainsReach) {
  stack->transform().SetPosition({0, 0, 1});
  auto chain = AddChain(3);
  EXPECT_FLOAT_EQ(camera->FurthestCandleDistance(), chain[2]->transform().Position().z - 1);
  Step();
  stack->BreakAfter(chain[1]->Body());
  EXPECT_FLOAT_EQ(camera->FurthestCandleDistance(), chain[0]->transform().Position().z - 1);
}

TEST_F(FrontStackTest, PoolSpeedLastsUntilTheLastDippedCandleIsLifted) {
  movement->SetSpeed(25);
  auto chain = AddChain(3);
  stack->DrownCandle(chain[0]->Body(), -1, 0.25f);
  stack->DrownCandle(chain[2]->Body(), -1, 0.25f);
  EXPECT_EQ(movement->GetSpeed(), 15);
  EXPECT_EQ(stack->DrownedCount(), 2);
  Step(30);
  // The offset eases toward the amount and stops short of it: no final write.
  EXPECT_GT(stack->yOffsets[0], -1);
  EXPECT_LT(stack->yOffsets[0], -0.9f);
  EXPECT_EQ(stack->yOffsets[1], 0);
  stack->LiftCandle(chain[0]->Body(), 0.25f);
  EXPECT_EQ(movement->GetSpeed(), 15);
  stack->LiftCandle(chain[2]->Body(), 0.25f);
  EXPECT_EQ(movement->GetSpeed(), 25);
  Step(30);
  EXPECT_GT(stack->yOffsets[0], -0.1f);
  EXPECT_LT(stack->yOffsets[0], 0);
}

TEST_F(FrontStackTest, PackageDipGoesDownThenBackUp) {
  auto chain = AddChain(2);
  stack->PackageTween(chain[1]->Body(), 0.6f, 0.4f);
  float deepest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    deepest = std::min(deepest, stack->yOffsets[1]);
  }
  EXPECT_NEAR(deepest, -0.6f, 0.05f);
  EXPECT_GT(stack->yOffsets[1], -0.05f);
  EXPECT_EQ(stack->yOffsets[0], 0);
}

TEST_F(FrontStackTest, RepeatedSlowDownsKeepTheRunnerSlowUntilTheLastRunsOut) {
  movement->SetSpeed(25);
  for (int frame = 0; frame < 20; ++frame) {
    stack->SlowForDuration(0.2f);
    EXPECT_EQ(movement->GetSpeed(), 12);
    Step();
  }
  Step(10);  // 0.183 s after the last call
  EXPECT_EQ(movement->GetSpeed(), 12);
  Step(2);
  EXPECT_EQ(movement->GetSpeed(), 25);
  EXPECT_EQ(stack->SlowDuration(), 0);
}

TEST_F(FrontStackTest, UprightCandlesRestOnTheirRenderersBottom) {
  auto chain = AddChain(1);
  chain[0]->rolling->SetVertical();
  chain[0]->FixRotationVertical();
  stack->yOffsets[0] = 0.4f;
  Step(120);
  const float bottom =
      chain[0]->gameObject().GetComponent<engine::MeshRenderer>()->WorldBounds().Min().y;
  EXPECT_NEAR(bottom, 0.2f, 1e-3f);
}

TEST_F(FrontStackTest, LevelEndTweenMovesFinishersIntoTheStoreAndStopsPlacing) {
  auto chain = AddChain(3);
  stack->ReachFinish(chain[0]->Body());
  stack->ReachFinish(chain[1]->Body());
  stack->TweenCandles({{0, 1, 100}});
  Step(40);
  EXPECT_NEAR(chain[0]->transform().Position().z, 100, 1e-3f);
  EXPECT_NEAR(chain[0]->transform().LocalScale().x, 0.01f, 1e-4f);
  // No point for the second finisher; the third never finished. Neither is placed any more.
  const Vec3 third = chain[2]->transform().Position();
  runnerBody->transform().SetPosition({3, 0, 0});
  Step(5);
  EXPECT_EQ(chain[2]->transform().Position(), third);
}

}  // namespace
