// Timed sequences: each kind of wait, time scale 0, and the owner ending the sequence.
#include <gtest/gtest.h>

#include <vector>

#include "platform/World.h"

using namespace engine;

namespace {

// Has no behaviour of its own. Sequences are started on a component and end with it, so the tests
// need an owner they can disable or destroy.
class Host : public Component {
  ENGINE_COMPONENT(Host)
};

struct Trace {
  std::vector<int> marks;
};

// The references are kept in the suspended sequence, so the caller's trace and flag must outlive
// it.
Routine EachWait(Trace& trace, bool& flag) {
  trace.marks.push_back(0);
  co_await NextFrame{};
  trace.marks.push_back(1);
  co_await WaitForSeconds{0.5f};
  trace.marks.push_back(2);
  co_await WaitUntil{[&] { return flag; }};
  trace.marks.push_back(3);
  co_await EndOfFrame{};
  trace.marks.push_back(4);
}

class CoroutineTest : public testing::Test {
 protected:
  void SetUp() override {
    // The zero-length step takes the host through its first frame without using up any time, so
    // the tests count from a settled world.
    host = &world.CreateGameObject("host").AddComponent<Host>();
    world.Step(0.0f);
  }
  World world;
  Host* host = nullptr;
};

TEST_F(CoroutineTest, WaitsResumeInOrder) {
  Trace trace;
  bool flag = false;
  host->StartCoroutine(EachWait(trace, flag));
  EXPECT_EQ(trace.marks, (std::vector<int>{0})) << "runs at once up to the first wait";
  world.Step(0.1f);
  EXPECT_EQ(trace.marks.size(), 2u);
  // The 0.5 s wait began in the previous step and that step's 0.1 s does not count towards it.
  for (int i = 0; i < 4; ++i) world.Step(0.1f);
  EXPECT_EQ(trace.marks.size(), 2u) << "0.4 s of the 0.5 s wait";
  world.Step(0.1f);
  EXPECT_EQ(trace.marks.size(), 3u);
  world.Step(0.1f);
  EXPECT_EQ(trace.marks.size(), 3u);
  // One step is enough for both remaining marks: the condition is met during the frame, and the
  // wait after it ends with that same frame.
  flag = true;
  world.Step(0.1f);
  EXPECT_EQ(trace.marks, (std::vector<int>{0, 1, 2, 3, 4})) << "end of frame is the same frame";
}

TEST_F(CoroutineTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  int game = 0;
  int real = 0;
  // Captures nothing and takes references as parameters, because a suspended lambda coroutine
  // keeps its parameters but not the lambda's captures.
  auto wait = [](int& out, bool realTime) -> Routine {
    if (realTime) {
      co_await WaitForSecondsRealtime{0.2f};
    } else {
      co_await WaitForSeconds{0.2f};
    }
    out = 1;
  };
  host->StartCoroutine(wait(game, false));
  host->StartCoroutine(wait(real, true));
  world.clock().timeScale = 0;
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  world.clock().timeScale = 1;
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_EQ(game, 1);
}

TEST_F(CoroutineTest, OwnerDisabledOrDestroyedEndsItsSequences) {
  int resumed = 0;
  auto loop = [](int& count) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++count;
    }
  };
  Coroutine c = host->StartCoroutine(loop(resumed));
  world.Step(0.1f);
  EXPECT_EQ(resumed, 1);
  host->SetEnabled(false);
  EXPECT_FALSE(world.coroutines().IsRunning(c));
  host->SetEnabled(true);
  world.Step(0.1f);
  EXPECT_EQ(resumed, 1) << "a stopped sequence does not come back";

  host->StartCoroutine(loop(resumed));
  world.Destroy(host->gameObject());
  world.Step(0.1f);  // removed at the end of this frame
  // The count is taken only now, since a destroyed owner lives until the end of its frame and the
  // loop may still have run once in it.
  int after = resumed;
  world.Step(0.1f);
  EXPECT_EQ(resumed, after);
  EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, SequenceMayDisableItsOwnOwner) {
  auto selfStop = [](Host& self, int& after) -> Routine {
    co_await NextFrame{};
    self.SetEnabled(false);  // the frame must survive until it suspends
    after = 1;
    co_await NextFrame{};
    after = 2;
  };
  int after = 0;
  host->StartCoroutine(selfStop(*host, after));
  world.Step(0.1f);
  world.Step(0.1f);
  // The code after SetEnabled(false) ran up to the next wait, giving 1. The 2 behind that wait is
  // never reached.
  EXPECT_EQ(after, 1);
}

}  // namespace
