// The upgrades in the real game scene: bought by a finger or by name before the start,
// paid with money or by a video, kept in the save file, and the starting row becoming the
// chain when the run starts.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "candles/CandleAssets.h"
#include "core/ControlNames.h"
#include "core/GameSettings.h"
#include "flow/GameBoot.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "persistence/SaveData.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/RectTransform.h"
#include "progression/UpgradeManager.h"
#include "support/GameSessionFixture.h"

namespace {

// Plays queued input events, one a frame.
class Queue final : public engine::InputSource {
 public:
  void Add(engine::ScriptedEvent event) { _events.push_back(std::move(event)); }
  void Poll(double realTime, engine::InputState& state) override {
    if (_events.empty()) return;
    _events.front().time = realTime;
    engine::ApplyInputEvent(_events.front(), state);
    _events.pop_front();
  }
  bool Empty() const { return _events.empty(); }

 private:
  std::deque<engine::ScriptedEvent> _events;
};

class UpgradeSessionTest : public testsupport::GameSessionFixture {
 protected:
  void BootWithSave(const std::string& saveFile) {
    testsupport::WriteText(data.Path() / "Saves" / "app_data.dat", saveFile);
    input = &queue;
    LoadGame(R"({"sim_ad_ready_delay": 0.1, "sim_ad_duration": 0.3})");
    StartGame();
    Step(28);  // the ad network is ready
    upgrades = UpgradeManager::Instance();
    ASSERT_NE(upgrades, nullptr);
  }
  void Press(const char* control) {
    queue.Add({0, engine::ScriptedEvent::Kind::Press, control, {}});
    StepUntil([this] { return queue.Empty(); });
    Step(1);
  }
  void Tap(const char* control) {
    engine::GameObject* object = world->FindGameObject(control);
    ASSERT_NE(object, nullptr) << control;
    const engine::Vec2 at = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    queue.Add({0, engine::ScriptedEvent::Kind::TouchDown, "", at});
    queue.Add({0, engine::ScriptedEvent::Kind::TouchUp, "", at});
    StepUntil([this] { return queue.Empty(); });
    Step(1);
  }
  const SaveData& Record() const { return SessionManager::Instance()->Record(); }
  size_t RowSize() const { return upgrades->firstStackObjects.size(); }

  Queue queue;
  UpgradeManager* upgrades = nullptr;
};

TEST_F(UpgradeSessionTest, AFingerOnTheButtonBuysOneMoreStartingCandleAndTheRowBecomesTheChain) {
  BootWithSave(R"({"coin": 100})");
  const int cost = game.Content().settings->longerStackTable.at(0).cost;
  ASSERT_EQ(cost, 100);
  ASSERT_EQ(RowSize(), 1u);
  Tap(ControlNames::kLongerStackButton);
  EXPECT_TRUE(SessionManager::Instance()->IsWaitingForStartInput()) << "the tap did not start";
  EXPECT_EQ(Record().coin, 0);
  EXPECT_EQ(Record().firstStackLevel, 1);
  EXPECT_NE(
      testsupport::ReadText(data.Path() / "Saves" / "app_data.dat").find("\"firstStackLevel\":1"),
      std::string::npos);
  ASSERT_EQ(RowSize(), 2u);
  const std::vector<engine::Ref<engine::GameObject>> row = upgrades->firstStackObjects;

  Press(ControlNames::kStartButton);
  FrontStackMovementManager* chain = FrontStackMovementManager::Instance();
  ASSERT_EQ(chain->GetStackableCount(), 2);
  for (size_t i = 0; i < row.size(); ++i) {
    ASSERT_TRUE(row[i]) << "the row's candles live on in the chain";
    EXPECT_EQ(&chain->stackable[i]->gameObject(), row[i].Get());
  }
  // A store bought at the level end refreshes the upgrades: no second row appears.
  upgrades->SetUpgradeData(1, 0, 5000);
  EXPECT_EQ(RowSize(), 0u);
  EXPECT_EQ(chain->GetStackableCount(), 2);
}

// The stores preview hides the pre-level menu as the start does; a candle bought after it
// must still join the chain when the run really starts.
TEST_F(UpgradeSessionTest, ACandleBoughtAfterTheStoresPreviewStillJoinsTheChain) {
  BootWithSave(R"({"coin": 100, "levelNumber": 2, "brandName": "Wax"})");  // the preview shows
  ASSERT_TRUE(world->FindGameObject(ControlNames::kSmallBusinessButton)->ActiveInHierarchy());
  Press(ControlNames::kSmallBusinessButton);
  Step(120);  // the preview's own input delay
  Press(ControlNames::kSmallBusinessCloseButton);
  Step(120);  // the menu and its swerve come back
  Tap(ControlNames::kLongerStackButton);
  ASSERT_EQ(Record().firstStackLevel, 1);
  ASSERT_EQ(RowSize(), 2u);
  Press(ControlNames::kStartButton);
  EXPECT_EQ(FrontStackMovementManager::Instance()->GetStackableCount(), 2);
}

TEST_F(UpgradeSessionTest, WithoutTheMoneyAFinishedVideoGrantsTheStepAndKeepsTheMoney) {
  BootWithSave(R"({"coin": 149, "firstStackLevel": 1})");
  Press(ControlNames::kBonusButton);  // 150 needed: a video instead
  ASSERT_TRUE(StepUntil([this] { return upgrades->GetBonusLevel() == 1; }, 600));
  EXPECT_EQ(Record().bonusLevel, 1);
  EXPECT_EQ(Record().coin, 149);
  EXPECT_EQ(game.Content().settings->scoreMultiplier,
            game.Content().settings->bonusTable.at(1).settingsValue);
  EXPECT_EQ(RowSize(), 2u);
}

TEST_F(UpgradeSessionTest, NewStartingCandlesWearTheChosenCandleWhoeverRefreshes) {
  BootWithSave(R"({"coin": 0, "candleUpgradesPurchased": [0, 1], "chosenCandleIndex": 1})");
  const auto star = CandleAssets::CandleMesh(game.Content().settings->candleItems.at(1).candleMesh);
  auto rowShows = [&] {
    for (const auto& candle : upgrades->firstStackObjects) {
      if (candle->GetComponent<engine::MeshFilter>()->SharedMesh() != star) return false;
    }
    return !upgrades->firstStackObjects.empty();
  };
  EXPECT_TRUE(rowShows());
  upgrades->SetUpgradeData(2, 0, 0);  // as the store street does, with no item refresh after
  EXPECT_EQ(RowSize(), 3u);
  EXPECT_TRUE(rowShows());
}

}  // namespace
