// The popup queue across level loads: one popup a load, oldest first, each show counted,
// held back while the popup system is blocked; a queued popup without data is skipped; a
// close during the opening shrinks the panel from where it stands.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/publisher/Kestrine.h"
#include "core/widgets/PopupManager.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "support/TempDataDirectory.h"
#include "ui/PopupScreen.h"

namespace {

using engine::PlayerPrefs;

// Runs the popup queue through several level scenes, each a new world with its own popup panel.
// The queue, the preferences and the recorded events are reached through static calls and outlast
// a world, which is what lets a popup queued in one level open in a later one. A test queues
// popups, calls LoadLevel, steps past the opening and then checks the panel, the remaining queue
// and the show counts. The helper here makes popup data whose type doubles as its title.
std::shared_ptr<PopupData> Popup(int id, const char* type) {
  auto popup = std::make_shared<PopupData>();
  popup->popupID = id;
  popup->popupType = type;
  popup->popupTitleText = type;
  return popup;
}

class PopupManagerTest : public testing::Test {
 protected:
  PopupManagerTest() {
    // Static state from an earlier test would otherwise leak in: old show counts, queued ids and
    // recorded events.
    PlayerPrefs::ResetForTests();
    PopupManager::ClearQueue();
    Kestrine::ClearRecorded();
  }
  ~PopupManagerTest() override {
    // The world goes first, so its objects are destroyed before the queue and the preferences are
    // emptied.
    world.reset();
    PopupManager::ClearQueue();
    PlayerPrefs::ResetForTests();
  }

  /// A level scene with the popup panel, started; the queue carries over from the last.
  PopupManager& LoadLevel() {
    // The old scene is destroyed before the new one is made, so the two do not exist side by side.
    world.reset();
    world = std::make_unique<engine::World>();
    engine::GameObject& canvas = world->CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    PopupManager& popups = BuildPopupPanel(canvas);
    // The popup data must be in place before the first step, as queued ids are looked up in it.
    popups._popupDataArray = data;
    Step(0.02f);
    return popups;
  }
  void Step(float seconds) {
    // Fixed steps of 0.02 s: Step(0.02f) is a single step, Step(2) about a hundred.
    for (float t = 0; t < seconds; t += 0.02f) world->Step(0.02f);
  }
  // A popup without a stored count reads as 0, the same as one not shown yet.
  static int Shown(int id) { return PlayerPrefs::GetInt(PopupManager::ShowCountKey(id), 0); }
  static int Seen(const std::string& type) {
    int n = 0;
    for (const auto& e : Kestrine::Recorded()) {
      // Adds 1 when both name and type match. An event without the type parameter compares as an
      // empty string instead of failing.
      n += e.name == "popup_seen" && e.params.value("popup_type", "") == type;
    }
    return n;
  }

  testsupport::TempDataDirectory dir;
  std::vector<std::shared_ptr<PopupData>> data = {Popup(0, "palette"), Popup(1, "event")};
  std::unique_ptr<engine::World> world;
};

TEST_F(PopupManagerTest, EachLoadShowsTheOldestQueuedPopupOnceAndCountsIt) {
  PopupManager::AddPopup(*data[0]);
  PopupManager::AddPopup(*data[1]);
  PopupManager::AddPopup(*data[0]);  // queued already
  EXPECT_EQ(PopupManager::Queue(), (std::vector<int>{0, 1}));

  PopupManager& first = LoadLevel();
  // Two seconds reach past the opening, which ends at 1.5 s.
  Step(2);
  ASSERT_NE(first.ShownPopup(), nullptr);
  EXPECT_EQ(first.ShownPopup()->popupType, "palette");
  EXPECT_EQ(first._popupTitleText->text(), "palette");
  // Showing a popup takes its id off the queue, so only 1 is left for the next load.
  EXPECT_EQ(PopupManager::Queue(), (std::vector<int>{1}));

  PopupManager& second = LoadLevel();
  Step(2);
  ASSERT_NE(second.ShownPopup(), nullptr);
  EXPECT_EQ(second.ShownPopup()->popupType, "event");
  EXPECT_TRUE(PopupManager::Queue().empty());

  // Both popups are used up by now. A third load leaves the panel closed and the fader off, and
  // the counts below stay at one.
  PopupManager& third = LoadLevel();
  Step(2);
  EXPECT_EQ(third.ShownPopup(), nullptr);
  EXPECT_FALSE(third._faderBackgroundImage->gameObject().ActiveSelf());
  EXPECT_EQ(Shown(0), 1);
  EXPECT_EQ(Shown(1), 1);
  EXPECT_EQ(Seen("palette"), 1);
  EXPECT_EQ(Seen("event"), 1);
}

TEST_F(PopupManagerTest, WhileBlockedNothingOpensAndTheQueueWaits) {
  PlayerPrefs::SetInt("Popup_System_Blocked", 1);
  PopupManager::AddPopup(*data[1]);
  PopupManager& blocked = LoadLevel();
  Step(2);
  EXPECT_EQ(blocked.ShownPopup(), nullptr);
  EXPECT_FALSE(blocked._faderBackgroundImage->gameObject().ActiveSelf());
  EXPECT_EQ(PopupManager::Queue(), (std::vector<int>{1}));
  // Waiting is not counted as a show.
  EXPECT_EQ(Shown(1), 0);

  PlayerPrefs::SetInt("Popup_System_Blocked", 0);
  PopupManager& later = LoadLevel();
  Step(2);
  EXPECT_NE(later.ShownPopup(), nullptr);
  EXPECT_TRUE(PopupManager::Queue().empty());
}

TEST_F(PopupManagerTest, AQueuedPopupWithoutDataIsSkippedWithALogLine) {
  // Id 5 can be queued although no entry of the fixture's data has it. The queue holds ids only,
  // so the gap shows up at load time.
  PopupManager::AddPopup(*Popup(5, "gone"));
  PopupManager::AddPopup(*data[0]);
  // Set up before the load, so that a warning from its first step is caught too.
  engine::LogCapture log;
  PopupManager& popups = LoadLevel();
  Step(2);
  EXPECT_TRUE(log.Contains("popup 5", engine::LogLevel::Warning));
  ASSERT_NE(popups.ShownPopup(), nullptr);
  // The same load goes on to the next id after the skipped one, and both have left the queue.
  EXPECT_EQ(popups.ShownPopup()->popupID, 0);
  EXPECT_TRUE(PopupManager::Queue().empty());
  EXPECT_EQ(Shown(5), 0);
}

TEST_F(PopupManagerTest, ACloseWhileOpeningShrinksFromWhereThePanelStands) {
  PopupManager::AddPopup(*data[0]);
  PopupManager& popups = LoadLevel();
  Step(0.9f);  // the panel scales in from 0.5 s to 1.5 s
  const float opening = popups._popupTransform->LocalScale().x;
  // At about 0.92 s the panel is part of the way in. The two bounds make sure the close really
  // interrupts the opening.
  ASSERT_GT(opening, 0.05f);
  ASSERT_LT(opening, 0.99f);
  popups.ClosePanelFunction();
  Step(0.2f);
  const float closing = popups._popupTransform->LocalScale().x;
  // Smaller than before but not yet 0: the shrink began at the current scale and did not jump to
  // full size first.
  EXPECT_LT(closing, opening);
  EXPECT_GT(closing, 0);
  EXPECT_TRUE(popups._faderBackgroundImage->gameObject().ActiveSelf());
  // By now 1.1 s have passed since the close, enough for the scale to reach 0 and the fader to go
  // off with it.
  Step(0.9f);
  EXPECT_FLOAT_EQ(popups._popupTransform->LocalScale().x, 0);
  EXPECT_FALSE(popups._faderBackgroundImage->gameObject().ActiveSelf());
}

}  // namespace
