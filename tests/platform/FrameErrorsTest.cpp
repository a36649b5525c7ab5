// An error thrown by a component's frame hook is caught, logged once with the component's
// and its object's names, handed to the reporter, and the frame goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Component.h"
#include "platform/FrameErrors.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

struct Thrower : engine::Component {
  ENGINE_COMPONENT(Thrower)

 public:
  // Matches no hook while empty. The test can set it after AddComponent because Start waits for
  // the first step.
  const char* failIn = "";
  int updates = 0;
  void Start() override { Fail("Start"); }
  void FixedUpdate() override { Fail("FixedUpdate"); }
  void Update() override {
    // Counted before the throw, so a failing Update still shows that it was called.
    ++updates;
    Fail("Update");
  }
  void LateUpdate() override { Fail("LateUpdate"); }

 private:
  // Taking a std::string makes the comparison one of text and not of two pointers.
  void Fail(const std::string& hook) {
    if (hook == failIn) throw std::runtime_error("broken in " + hook);
  }
};

struct Counter : engine::Component {
  ENGINE_COMPONENT(Counter)

 public:
  int starts = 0, fixed = 0, updates = 0, lates = 0;
  void Start() override { ++starts; }
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lates; }
};

TEST(FrameErrorsTest, AnErrorInAnyHookIsLoggedOnceReportedAndTheFrameGoesOn) {
  for (const char* hook : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
    engine::World world;
    std::vector<std::string> reported;
    // The reporter is shared by the process and refers to a local vector, so it is taken out again
    // below before that vector goes away.
    engine::FrameErrors::SetReporter([&](const std::string& m) { reported.push_back(m); });
    engine::LogCapture log;
    // Created before and after the broken one, to show that neither neighbour in the order loses a
    // call.
    Counter& before = world.CreateGameObject("Before").AddComponent<Counter>();
    Thrower& thrower = world.CreateGameObject("Broken Oven").AddComponent<Thrower>();
    thrower.failIn = hook;
    Counter& after = world.CreateGameObject("After").AddComponent<Counter>();
    // Each 0.02 s step holds exactly one fixed step, so three frames give three calls of every
    // repeating hook.
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    engine::FrameErrors::SetReporter({});

    // The components on both sides of the broken one kept every hook.
    for (const Counter* c : {&before, &after}) {
      EXPECT_EQ(c->starts, 1) << hook;
      EXPECT_EQ(c->fixed, 3) << hook;
      EXPECT_EQ(c->updates, 3) << hook;
      EXPECT_EQ(c->lates, 3) << hook;
    }
    // Start is not tried again after it has thrown, so it reports once. The other hooks throw
    // again in each of the three frames.
    const size_t expected = std::string(hook) == "Start" ? 1 : 3;
    ASSERT_EQ(reported.size(), expected) << hook;
    EXPECT_EQ(reported[0],
              std::string("Thrower on \"Broken Oven\" (") + hook + "): broken in " + hook);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), expected) << hook;
    EXPECT_TRUE(log.Contains(reported[0], engine::LogLevel::Error));
    EXPECT_EQ(thrower.updates, 3) << hook << ": the broken one still runs its next frames";
  }
}

}  // namespace
