/*
 * Checks delayed actions: Run::After hands each one to the CoroutineHelper as a timed sequence,
 * and World::Step advances game time until its delay has passed. The fixture's world hosts that
 * helper.
 */
#include <gtest/gtest.h>

#include "core/publisher/CoroutineHelper.h"
#include "core/publisher/Run.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

class RunTest : public testing::Test {
 protected:
  engine::World world;
  int calls = 0;
};

TEST_F(RunTest, RunsOnceAfterTheDelayInGameTime) {
  Run::After(0.5f, [this] { ++calls; });
  for (int i = 0; i < 4; ++i) world.Step(0.1f);
  EXPECT_EQ(calls, 0);  // 0.4 s
  world.Step(0.1f);
  EXPECT_EQ(calls, 1);  // 0.5 s
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_EQ(calls, 1);
  // A finished sequence leaves the scheduler and does not stay behind as a waiting one.
  EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

TEST_F(RunTest, WaitsWhileTheGameIsPaused) {
  Run::After(0.2f, [this] { ++calls; });
  engine::Time::SetTimeScale(0);
  // At time scale 0 these 30 frames add nothing to the wait, so the full 0.2 s, two frames, is
  // still due afterwards.
  for (int i = 0; i < 30; ++i) world.Step(0.1f);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1);
  world.Step(0.1f);
  EXPECT_EQ(calls, 0);
  world.Step(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(RunTest, ANonPositiveDelayRunsInTheNextFrameNotAtOnce) {
  Run::After(0, [this] { ++calls; });
  Run::After(-1, [this] { ++calls; });
  EXPECT_EQ(calls, 0);
  world.Step(0.016f);
  EXPECT_EQ(calls, 2);
}

TEST_F(RunTest, TheActionsAreTimedSequencesOfOneHelperThatOutlivesSceneLoads) {
  Run::After(0.3f, [this] { ++calls; });
  Run::After(0.6f, [this] { ++calls; });
  CoroutineHelper& helper = CoroutineHelper::Instance();
  EXPECT_EQ(&CoroutineHelper::Instance(), &helper) << "one host for every action";
  EXPECT_EQ(helper.Scheduled(), 2u);
  EXPECT_EQ(helper.gameObject().Scene(), engine::kPersistentScene) << "kept across scene loads";
  for (int i = 0; i < 4; ++i) world.Step(0.1f);
  // At 0.4 s the 0.3 s action has run and the 0.6 s one still waits.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(helper.Scheduled(), 1u);
  // Gone with its host: the waiting action never runs, and the next call makes a new host.
  world.Destroy(helper.gameObject());
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_EQ(calls, 1);
  Run::After(0, [this] { ++calls; });
  world.Step(0.1f);
  EXPECT_EQ(calls, 2);
}

}  // namespace
