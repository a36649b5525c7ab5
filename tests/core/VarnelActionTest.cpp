// The publisher's multicast action: order, a failing callback that does not stop the others,
// callbacks on destroyed objects, and removal.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/publisher/VarnelAction.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

// A receiver with two handlers of the same signature, so removal can be tested by method as well
// as by object. Both handlers write through calls without a check, so it has to be set before the
// first raise; MakeListener does that.
class ActionListener final : public engine::Component {
  ENGINE_COMPONENT(ActionListener)

 public:
  std::vector<std::string>* calls = nullptr;
  void Heard(int n) { calls->push_back("listener " + std::to_string(n)); }
  void Other(int n) { calls->push_back("other " + std::to_string(n)); }
};

class VarnelActionTest : public testing::Test {
 protected:
  ActionListener& MakeListener() {
    ActionListener& l = world.CreateGameObject("ActionListener").AddComponent<ActionListener>();
    l.calls = &calls;
    return l;
  }
  engine::World world;
  VarnelAction<int> action;
  std::vector<std::string> calls;
};

TEST_F(VarnelActionTest, AFailingCallbackIsLoggedAndTheNextStillRuns) {
  action.Add([this](int n) { calls.push_back("first " + std::to_string(n)); }, "First");
  // The name given to Add is what the log shows for a callback that throws, followed by the
  // exception's text.
  action.Add([](int) { throw std::runtime_error("no reward manager"); }, "OnGiveTierReward");
  action.Add(MakeListener(), &ActionListener::Heard, "Heard");
  engine::LogCapture log;
  // The closing callback runs after the listeners even though one of them threw.
  action.InvokeThen([this] { calls.push_back("done"); }, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "listener 7", "done"}));
  EXPECT_TRUE(log.Contains("Error Method : OnGiveTierReward() | no reward manager",
                           engine::LogLevel::Error));
}

TEST_F(VarnelActionTest, DestroyedReceiversAreSkippedAndRemovalFindsThePair) {
  ActionListener& gone = MakeListener();
  ActionListener& stays = MakeListener();
  action.Add(gone, &ActionListener::Heard, "Heard");
  action.Add(stays, &ActionListener::Heard, "Heard");
  action.Add(stays, &ActionListener::Other, "Other");
  // A lambda has no receiver and method to be found by, so it is removed through the key that Add
  // returns.
  const uint64_t key = action.Add([this](int) { calls.push_back("free"); }, "Free");
  world.Destroy(gone.gameObject());
  world.Step(0.02f);
  action.Remove(stays, &ActionListener::Heard);
  action.Remove(key);
  action.Invoke(1);
  // Of the four callbacks, one receiver is destroyed and two are removed, which leaves Other on
  // stays.
  EXPECT_EQ(calls, std::vector<std::string>{"other 1"});
  EXPECT_EQ(action.Count(), 1u);
  action.Clear();
  action.Invoke(2);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
