// The event hub: listeners keyed by (receiver, method), raised in order, nested raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"

namespace {

std::vector<std::string> g_calls;

struct Listener {
  std::string name;
  Listener* other = nullptr;  // the listener this one adds or removes while it is called
  void OnCoin(int32_t amount) { g_calls.push_back(name + ":" + std::to_string(amount)); }
  void OnCompleted() { g_calls.push_back(name + ":completed"); }
  void OnCompletedAddsOther() {
    g_calls.push_back(name + ":completed");
    EventManager::LevelCompleted.Add(other, &Listener::OnCompleted);
  }
  void OnCompletedRemovesOther() {
    g_calls.push_back(name + ":completed");
    EventManager::LevelCompleted.Remove(other, &Listener::OnCompleted);
  }
  void OnCompletedRaisesCoin() {
    g_calls.push_back(name + ":before");
    EventManager::OnCoinCollected(7);
    g_calls.push_back(name + ":after");
  }
};

class EventManagerTest : public testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void TearDown() override {
    // The hub is process-wide: leave it as found.
    for (Listener* l : {&a, &b}) {
      for (int i = 0; i < 3; ++i) {
        EventManager::CoinCollected.Remove(l, &Listener::OnCoin);
        EventManager::LevelCompleted.Remove(l, &Listener::OnCompleted);
        EventManager::LevelCompleted.Remove(l, &Listener::OnCompletedRaisesCoin);
        EventManager::LevelCompleted.Remove(l, &Listener::OnCompletedAddsOther);
        EventManager::LevelCompleted.Remove(l, &Listener::OnCompletedRemovesOther);
      }
    }
  }
  Listener a{"a"};
  Listener b{"b"};
};

TEST_F(EventManagerTest, RaisesInOrderAndKeysByReceiverAndMethod) {
  EventManager::OnCoinCollected(1);  // no listeners: nothing happens
  EXPECT_TRUE(g_calls.empty());

  EventManager::CoinCollected.Add(&a, &Listener::OnCoin);
  EventManager::CoinCollected.Add(&b, &Listener::OnCoin);
  EventManager::CoinCollected.Add(&a, &Listener::OnCoin);  // twice: runs twice
  EventManager::OnCoinCollected(5);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:5", "b:5", "a:5"}));

  g_calls.clear();
  EventManager::CoinCollected.Remove(&a, &Listener::OnCoin);
  EventManager::CoinCollected.Remove(&b, &Listener::OnCoin);
  EventManager::OnCoinCollected(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2"}));
}

TEST_F(EventManagerTest, RemovingWhatWasNeverAddedChangesNothing) {
  EventManager::CoinCollected.Add(&a, &Listener::OnCoin);
  EventManager::CoinCollected.Remove(&b, &Listener::OnCoin);
  EventManager::LevelCompleted.Remove(&a, &Listener::OnCompleted);
  EXPECT_EQ(EventManager::CoinCollected.ListenerCount(), 1u);
}

TEST_F(EventManagerTest, RepeatedAndNestedRaisesAreNotCollapsed) {
  EventManager::LevelCompleted.Add(&a, &Listener::OnCompletedRaisesCoin);
  EventManager::LevelCompleted.Add(&b, &Listener::OnCompleted);
  EventManager::CoinCollected.Add(&b, &Listener::OnCoin);
  EventManager::OnLevelCompleted();
  EventManager::OnLevelCompleted();
  // The nested raise runs to its end before the outer one goes on.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:before", "b:7", "a:after", "b:completed",
                                               "a:before", "b:7", "a:after", "b:completed"}));
}

// A listener added or removed while the event is being raised takes effect from the next
// raise: the raise in progress calls exactly the listeners it started with.
TEST_F(EventManagerTest, ListenersChangedDuringARaiseCountFromTheNextRaise) {
  a.other = &b;
  EventManager::LevelCompleted.Add(&a, &Listener::OnCompletedAddsOther);
  EventManager::OnLevelCompleted();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:completed"}));
  g_calls.clear();
  EventManager::LevelCompleted.Remove(&a, &Listener::OnCompletedAddsOther);
  EventManager::OnLevelCompleted();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:completed"}));

  g_calls.clear();
  EventManager::LevelCompleted.Remove(&b, &Listener::OnCompleted);
  EventManager::LevelCompleted.Add(&a, &Listener::OnCompletedRemovesOther);
  EventManager::LevelCompleted.Add(&b, &Listener::OnCompleted);
  EventManager::OnLevelCompleted();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:completed", "b:completed"}));
  g_calls.clear();
  EventManager::OnLevelCompleted();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:completed"}));
}

}  // namespace
