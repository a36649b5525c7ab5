// The runner's forward and sideways motion under the swerve.
#include <gtest/gtest.h>

#include "movement/SwerveTutorial.h"
#include "platform/tween/Tweens.h"
#include "support/RunFixture.h"

namespace {

using testsupport::RunFixture;

// Drives the runner through simulated drags and fixed steps. A drag moves the target by its share
// of the screen width times 25 units, and the body then eases toward that target.
class RunnerMotionTest : public RunFixture {
 protected:
  // Numbers that are exact in binary: a 160 px drag on a 1280 px screen is 1/8 of the
  // width, so the target moves 3.125 units and the move lasts 0.3125 s = 5 frames.
  static constexpr float kDt = 0.0625f;

  // The screen width is set before any drag because it scales them: on another width, 160 px would
  // no longer give 3.125 units.
  RunnerMotionTest() {
    world.input().screenSize = {1280, 2000};
    movement->StartMovement();
  }
  float X() const { return runnerBody->Position().x; }
};

TEST_F(RunnerMotionTest, SidewaysMoveFollowsTheCriticallyDampedCurveAndStopsWhereItIs) {
  // First frame by hand: T is 0.3125, so omega is 6.4 and k is 6.4 x 0.0625 = 0.4, which makes e
  // 0.67031. The body starts 3.125 short, and x = 3.125 - (3.125 + 1.25) x 0.67031 = 0.19238.
  drag.Drag(160);
  // Worked out by hand from omega = 2 / T and e = 1 / (1 + k + 0.48 k^2 + 0.235 k^3).
  const float expected[] = {0.192380f, 0.597576f, 1.054354f, 1.484658f, 1.856297f};
  for (int frame = 0; frame < 5; ++frame) {
    Step(1, kDt);
    EXPECT_NEAR(X(), expected[frame], 1e-4f) << "frame " << frame + 1;
  }
  EXPECT_FLOAT_EQ(movement->TargetXOffset(), 3.125f);
  EXPECT_FLOAT_EQ(movement->MoveLerpDuration(), 0.3125f);
  // The move's time is up: it ends short of the target, velocity cleared, no snap.
  EXPECT_FALSE(movement->IsMoveLerping());
  EXPECT_EQ(movement->HorizontalVelocity(), 0);
  // More steps after the end must not move the body: nothing pulls it over the remaining gap to
  // 3.125.
  Step(3, kDt);
  EXPECT_NEAR(X(), 1.856297f, 1e-4f);
}

TEST_F(RunnerMotionTest, TargetStopsAtTheTrackEdgeAndADragBackStartsFromThere) {
  drag.Drag(640);  // 12.5 units to the right
  Step(1, kDt);
  EXPECT_FLOAT_EQ(movement->TargetXOffset(), 4.5f);
  // The drag back counts from the clamped 4.5 and gives 1.375. Counted from the unclamped 12.5 it
  // would give 9.375, be clamped to 4.5 again, and the runner would seem stuck at the edge.
  drag.Drag(-160);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(movement->TargetXOffset(), 4.5f - 3.125f);
}

TEST_F(RunnerMotionTest, ADragThatLeavesTheTargetOnTheBodyEndsAtOnce) {
  // Target and body coincide, so the move has zero duration. The exact comparisons below would
  // also fail on a NaN from a division by that time.
  drag.Drag(0, 50);  // straight up: a drag, but no sideways change
  Step(1, kDt);
  EXPECT_EQ(movement->MoveLerpDuration(), 0);
  EXPECT_FALSE(movement->IsMoveLerping());
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(movement->HorizontalVelocity(), 0);
}

TEST_F(RunnerMotionTest, DragWhileSwitchedOffIsNeitherAppliedNorRemembered) {
  swerve->SetInputState(false);
  drag.Drag(160);
  // A step runs while input is off, so the drag has had its chance to be picked up before input
  // returns. Unlike a pause, switching off drops it.
  Step(1, kDt);
  swerve->SetInputState(true);
  Step(2, kDt);
  EXPECT_EQ(movement->TargetXOffset(), 0);
  EXPECT_EQ(X(), 0);
}

TEST_F(RunnerMotionTest, PausedDragsAddUpAndApplyInOneStepOnResume) {
  movement->SetSpeed(20);
  movement->PausePlayer();
  // Three drags of 32 px make 96 px, or 1.875 units, which land in the first step after the
  // resume. Forward motion does not catch up: z is one step's 1.25.
  for (int i = 0; i < 3; ++i) {
    drag.Drag(32);
    Step(1, kDt);
  }
  EXPECT_EQ(runnerBody->Position(), engine::Vec3(0));
  EXPECT_EQ(movement->TargetXOffset(), 0);
  movement->ResumePlayer();
  Step(1, kDt);
  EXPECT_FLOAT_EQ(movement->TargetXOffset(), 96.0f / 1280.0f * 25.0f);
  EXPECT_FLOAT_EQ(runnerBody->Position().z, 20 * kDt);
}

TEST_F(RunnerMotionTest, SpeedIsClampedButStopIsExactlyZero) {
  struct Case {
    float asked;
    float stored;
  };
  // Asked speeds are held between 5 and 40. A stop has to get round the lower bound, or the runner
  // would creep on at 5.
  for (Case c : {Case{100, 40}, Case{1, 5}, Case{25, 25}}) {
    movement->SetSpeed(c.asked);
    EXPECT_EQ(movement->GetSpeed(), c.stored) << c.asked;
  }
  movement->StopSplineFollow();
  EXPECT_EQ(movement->GetSpeed(), 0);
  Step(1, kDt);
  EXPECT_EQ(runnerBody->Position().z, 0);
}

TEST_F(RunnerMotionTest, MoveMiddleIgnoresDragsAndSteersToTheMiddle) {
  runnerBody->transform().SetPosition({2, 0, 0});
  movement->MoveMiddle();
  drag.Drag(160);
  for (int i = 0; i < 30; ++i) Step(1, kDt);
  EXPECT_EQ(movement->TargetXOffset(), 0);
  EXPECT_NEAR(X(), 0, 1e-3f);
}

TEST_F(RunnerMotionTest, TransitionStopsEverythingIncludingTheChain) {
  CollectableCandle& candle = AddChainCandle();
  movement->SetSpeed(20);
  // One ordinary step first, so the candle has taken its place in the chain before its position is
  // recorded.
  Step(1, kDt);
  const engine::Vec3 runnerBefore = runnerBody->Position();
  const engine::Vec3 candleBefore = candle.transform().Position();
  movement->StartTransition();
  drag.Drag(160);
  // Shifting the runner by hand gives the chain a reason to follow sideways. A candle that stays
  // put therefore proves that placing has stopped, not just that the runner stood still.
  runnerBody->transform().SetPosition(runnerBefore + engine::Vec3(3, 0, 0));
  Step(5, kDt);
  EXPECT_EQ(runnerBody->Position(), runnerBefore + engine::Vec3(3, 0, 0));
  EXPECT_EQ(candle.transform().Position(), candleBefore);
}

TEST_F(RunnerMotionTest, DelayedInputSwitchesEachSetTheFlagWhenTheirWaitEnds) {
  swerve->SetInputState(false);
  // Both waits run side by side, and the second request does not cancel the first. At 0.0625 s a
  // step they end after 8 and 16 steps, so the checks at 7, 9 and 17 steps fall clear of the
  // switching moments.
  swerve->SetInputStateAfterSeconds(true, 0.5f);
  swerve->SetInputStateAfterSeconds(false, 1.0f);
  Step(7, kDt);  // 0.4375 s
  EXPECT_FALSE(swerve->GetInputEnabled());
  Step(2, kDt);  // 0.5625 s
  EXPECT_TRUE(swerve->GetInputEnabled());
  Step(8, kDt);  // 1.0625 s
  EXPECT_FALSE(swerve->GetInputEnabled());
}

TEST_F(RunnerMotionTest, TutorialHandSweepsAndARestartPutsItBackAtTheLeft) {
  engine::GameObject& canvas = world.CreateGameObject("Tutorial");
  engine::GameObject& hand = world.CreateGameObject("Hand", &canvas.transform());
  hand.transform().SetLocalPosition({0, -600, 0});
  SwerveTutorial& tutorial = canvas.AddComponent<SwerveTutorial>();
  tutorial.leftMostXPixel = -200;
  tutorial.rightMostXPixel = 200;
  // The limits and the hand are set before the sweep is started. The sweep changes x alone and
  // keeps the hand's y of -600.
  tutorial.handTransform = hand.transform();
  tutorial.StartTutorialTween();
  EXPECT_EQ(hand.transform().LocalPosition(), engine::Vec3(-200, -600, 0));
  Step(8, kDt);  // half a sweep
  EXPECT_NEAR(hand.transform().LocalPosition().x, 0, 1.0f);
  // Restarted from the middle: the hand must jump back to -200 and not take its present place as
  // the new left end.
  tutorial.StartTutorialTween();
  EXPECT_EQ(hand.transform().LocalPosition().x, -200);
  Step(40, kDt);  // 2.5 periods: yo-yo back and forth, never stopping
  EXPECT_TRUE(tutorial.IsSweeping());
  // Stopping leaves the hand where it is; it is not put back at the left.
  tutorial.StopTutorialTween();
  const float stoppedAt = hand.transform().LocalPosition().x;
  Step(4, kDt);
  EXPECT_FALSE(tutorial.IsSweeping());
  EXPECT_EQ(hand.transform().LocalPosition().x, stoppedAt);
}

}  // namespace
