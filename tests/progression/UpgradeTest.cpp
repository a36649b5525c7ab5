// The two upgrades on their own: labels and buttons for every money case, what a step
// costs, and the starting row the longer chain rebuilds (with the pulse of a new candle).
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "candles/StartingChain.h"
#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/widgets/FeedbackManager.h"
#include "core/widgets/ScreenKit.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/UpgradeButtons.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeUIController.h"
#include "support/FrameTime.h"
#include "ui/UIManager.h"

namespace {

using testsupport::kDt;

// A decimal comma, as on a German phone.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// Builds the managers, a starting chain and the real buttons in a bare world, and plays the
// session's part itself: a purchase raises UpgradePurchased, the handler pays from coin and calls
// SetUpgradeData, and that refreshes settings, row and labels. Tests set a state with Apply, act,
// then read paid, coin and the levels.
class UpgradeTest : public testing::Test {
 protected:
  UpgradeTest() {
    // Five rows: levels 0..4. The chain's values step by one, the bonus by halves.
    settings.longerStackTable = {{1, 100}, {2, 200}, {3, 350}, {4, 550}, {5, 0}};
    settings.bonusTable = {{1, 150}, {1.5f, 300}, {2, 500}, {2.5f, 750}, {3, 0}};
    engine::GameObject& managers = world.CreateGameObject("Managers");
    feedback = &managers.AddComponent<FeedbackManager>();
    upgrades = &managers.AddComponent<UpgradeManager>();
    upgrades->gameSettings = &settings;
    StartingChain& chain = managers.AddComponent<StartingChain>();
    chain.gameSettings = &settings;
    upgrades->UseStartingChain(chain);
    // Its own wax, so the pulse can be read without touching the shared material.
    auto* renderer = upgrades->firstStackSpawnObj->GetComponent<engine::MeshRenderer>();
    // The copy goes onto the spawn object before any row is built, so the row's candles start from
    // this wax, with a LayerSize of 2 that the tests can compare against.
    wax = std::make_shared<engine::Material>(*renderer->SharedMaterial(0));
    wax->SetFloat("LayerSize", 2);
    renderer->SetSharedMaterial(0, wax);

    engine::GameObject& canvas = world.CreateGameObject("Canvas");
    ui = &canvas.AddComponent<UIManager>();
    buttons = &BuildUpgradeButtons(ScreenKit::Node("PreLevelMenu", canvas), *upgrades);
    ui->upgradeButtonsUIController = *buttons;
    upgrades->upgradeUI = *buttons;
    // The event is static and outlives the fixture, so the destructor has to remove this handler;
    // otherwise a purchase in a later test would call into a destroyed object.
    EventManager::UpgradePurchased.Add(this, &UpgradeTest::OnUpgradePurchased);
    Kestrine::ClearRecorded();
  }
  ~UpgradeTest() override {
    EventManager::UpgradePurchased.Remove(this, &UpgradeTest::OnUpgradePurchased);
  }

  // What the session does with a step: pay for it, then apply the new levels.
  void OnUpgradePurchased(int cost) {
    paid.push_back(cost);
    coin -= cost;
    // The levels are read back from the manager, so a step has to be counted before the event is
    // raised for this refresh to show it.
    upgrades->SetUpgradeData(upgrades->GetThrowLevel(), upgrades->GetBonusLevel(), coin);
  }

  void Apply(int stackLevel, int bonusLevel, int money) {
    // Keeps the test's purse equal to the money the manager is told about, so a later payment is
    // subtracted from the same amount.
    coin = money;
    upgrades->SetUpgradeData(stackLevel, bonusLevel, money);
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }

  // Returns copies, so scales taken before a pulse stay valid for comparison after the row has
  // been rebuilt.
  std::vector<engine::Vec3> RowScales() const {
    std::vector<engine::Vec3> out;
    for (const auto& candle : upgrades->firstStackObjects) {
      out.push_back(candle->transform().LocalScale());
    }
    return out;
  }
  float LayerSize(size_t candle) const {
    return upgrades->firstStackObjects[candle]
        ->GetComponent<engine::MeshRenderer>()
        ->SharedMaterial(0)
        ->GetFloat("LayerSize");
  }

  engine::World world;
  GameSettings settings;
  std::shared_ptr<engine::Material> wax;
  FeedbackManager* feedback = nullptr;
  UpgradeManager* upgrades = nullptr;
  UIManager* ui = nullptr;
  UpgradeUIController* buttons = nullptr;
  int coin = 0;
  std::vector<int> paid;
};

struct LabelCase {
  const char* name;
  int stackLevel, bonusLevel, coin;
  const char* stackTitle;
  const char* stackPrice;
  bool stackVideo, stackPressable;
  const char* bonusTitle;
  const char* bonusPrice;
  bool bonusVideo, bonusPressable;
};

TEST_F(UpgradeTest, LabelsAndButtonsFollowTheMoneyAndTheTablesEnd) {
  // Both buttons share one purse. In the first row 300 covers the chain's 100 and exactly meets
  // the bonus's 300; in the second 199 falls short of 200 and of 300, so both offer a video. At
  // level 4 the money no longer matters. The same buttons serve every row, so the video pictures
  // switched on by the second row must go off again in the third.
  const LabelCase cases[] = {
      {"exactly the costs", 0, 1, 300, "EXTRA +1", "100", false, true, "BONUS x1.5", "300", false,
       true},
      {"one less than each cost", 1, 1, 199, "EXTRA +1", "FREE", true, true, "BONUS x1.5", "FREE",
       true, true},
      {"last of five rows", 4, 4, 100000, "MAXED", "MAXED", false, false, "MAXED", "MAXED", false,
       false},
      {"maxed without money", 4, 4, 0, "MAXED", "MAXED", false, false, "MAXED", "MAXED", false,
       false},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c.stackLevel, c.bonusLevel, c.coin);
    EXPECT_EQ(buttons->longerStackText->text(), c.stackTitle);
    EXPECT_EQ(buttons->longerStackPrice->text(), c.stackPrice);
    EXPECT_EQ(buttons->longerStackAdImage->gameObject().ActiveSelf(), c.stackVideo);
    EXPECT_EQ(buttons->longerStackButton->CanBePressed(), c.stackPressable);
    EXPECT_EQ(buttons->bonusText->text(), c.bonusTitle);
    EXPECT_EQ(buttons->bonusPrice->text(), c.bonusPrice);
    EXPECT_EQ(buttons->bonusAdImage->gameObject().ActiveSelf(), c.bonusVideo);
    EXPECT_EQ(buttons->bonusButton->CanBePressed(), c.bonusPressable);
  }
}

TEST_F(UpgradeTest, MaxedButtonsBuyNothingEvenWhenPressed) {
  Apply(4, 4, 100000);
  buttons->longerStackButton->Click();
  buttons->bonusButton->Click();
  // The clicks test the disabled buttons, while these direct calls reach the manager's own check.
  // An empty list of payments also rules out a purchase at the last row's cost of 0.
  upgrades->BuyLongerStackUpgrade();  // a scripted call past the button
  upgrades->BuyBonusUpgrade();
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(upgrades->GetThrowLevel(), 4);
  EXPECT_EQ(upgrades->GetBonusLevel(), 4);
  EXPECT_TRUE(Kestrine::Recorded().empty());
}

TEST_F(UpgradeTest, MoneyEqualToTheCostPaysAndOneLessAsksForAVideo) {
  Apply(0, 0, 100);
  buttons->longerStackButton->Click();
  EXPECT_EQ(paid, std::vector<int>{100});
  EXPECT_EQ(coin, 0);
  EXPECT_EQ(upgrades->GetThrowLevel(), 1);
  EXPECT_EQ(settings.firstStackCount, 2);
  EXPECT_EQ(feedback->Played(), std::vector<HapticTypes>{HapticTypes::Success});
  ASSERT_FALSE(Kestrine::Recorded().empty());
  EXPECT_EQ(Kestrine::Recorded().back().name, "incremental_candle");
  EXPECT_EQ(Kestrine::Recorded().back().params["earned_stack_level"], 1);

  // Cleared so that the exact count below covers the bonus press alone.
  Kestrine::ClearRecorded();
  // The bonus costs 150 at level 0, so 149 is one short. The press only records the attempt, with
  // the level being sought (0 + 1); the level itself stays 0 because no video has finished.
  Apply(1, 0, 149);
  buttons->bonusButton->Click();
  EXPECT_EQ(paid, std::vector<int>{100}) << "nothing more is paid";
  EXPECT_EQ(upgrades->GetBonusLevel(), 0);
  ASSERT_EQ(Kestrine::Recorded().size(), 1u);
  EXPECT_EQ(Kestrine::Recorded()[0].name, "rw_incremental_cash_pressed");
  EXPECT_EQ(Kestrine::Recorded()[0].params["attempted_cash_level"], 1);
}

TEST_F(UpgradeTest, AStepEarnedByAVideoKeepsTheMoney) {
  Apply(2, 1, 40);
  // Both steps are earned at a cost of 0, so the handler's subtraction leaves the 40 untouched.
  // The chain goes from level 2 to 3, whose row holds 4 candles, and the bonus from 1 to 2, whose
  // row holds a multiplier of 2.
  upgrades->EarnStackUpgrade(0);
  upgrades->EarnBonusUpgrade(0);
  EXPECT_EQ(coin, 40);
  EXPECT_EQ(upgrades->GetThrowLevel(), 3);
  EXPECT_EQ(upgrades->GetBonusLevel(), 2);
  EXPECT_EQ(settings.firstStackCount, 4);
  EXPECT_EQ(settings.scoreMultiplier, 2);
}

TEST_F(UpgradeTest, ALongerChainStepAddsOneCandleAndPulsesOnlyTheLast) {
  Apply(2, 0, 1000);
  ASSERT_EQ(upgrades->firstStackObjects.size(), 3u);
  // Taken before the purchase, as the resting scale that the pulsing candle must return to.
  const engine::Vec3 plain = RowScales()[0];
  buttons->longerStackButton->Click();
  ASSERT_EQ(upgrades->firstStackObjects.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(upgrades->firstStackObjects[i]->transform().Position(),
              upgrades->firstStackSpawnPosition + upgrades->firstStackSpawnDistance * float(i));
  }
  // Read before any step, so the wider bands must be set by the purchase itself and not by the
  // first animated frame.
  EXPECT_EQ(LayerSize(3), 3.0f) << "the bands widen with the candle";
  Step(6);  // 0.1 s: half way out
  std::vector<engine::Vec3> mid = RowScales();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(mid[i], plain) << "candle " << i;
  EXPECT_GT(mid[3].z, plain.z * 1.2f);
  // Candle 0 keeps its 2 while candle 3 is pulsing, so the pulse must not write to a material the
  // whole row shares.
  EXPECT_EQ(LayerSize(0), 2.0f);
  Step(24);  // past 0.4 s: back
  // Exact equality is intended: 30 frames are half a second, and the scale must land on its
  // starting value with no remainder from the animation.
  EXPECT_EQ(RowScales(), std::vector<engine::Vec3>(4, plain));
  EXPECT_EQ(LayerSize(3), 2.0f);
}

TEST_F(UpgradeTest, ABonusStepRebuildsTheRowWithoutAPulse) {
  Apply(1, 0, 1000);
  const engine::Vec3 plain = RowScales()[0];
  // The row is refreshed here as well, but no candle is added, so nothing may pulse; a pulse tied
  // to the rebuild alone would show after the six frames below.
  buttons->bonusButton->Click();
  ASSERT_EQ(upgrades->firstStackObjects.size(), 2u);
  EXPECT_EQ(settings.scoreMultiplier, 1.5f);
  Step(6);
  EXPECT_EQ(RowScales(), std::vector<engine::Vec3>(2, plain));
  EXPECT_EQ(LayerSize(1), 2.0f);
}

TEST_F(UpgradeTest, OnlyTheChosenButtonBreathesAndASwitchSettlesTheOther) {
  engine::Transform& stack = buttons->longerStackButton->transform();
  engine::Transform& bonus = buttons->bonusButton->transform();
  buttons->IdleTweenBonusButton();
  Step(15);
  EXPECT_GT(bonus.LocalScale().x, 1.02f);
  EXPECT_EQ(stack.LocalScale(), engine::Vec3(1));
  buttons->IdleTweenLongerStackButton();
  // No frame passes between the switch and this check, so the old button has to be set back at
  // once. The check after 15 more frames shows that its animation no longer writes to it.
  EXPECT_EQ(bonus.LocalScale(), engine::Vec3(1));
  Step(15);
  EXPECT_EQ(bonus.LocalScale(), engine::Vec3(1)) << "the old breath was stopped";
  EXPECT_GT(stack.LocalScale().x, 1.02f);
}

TEST_F(UpgradeTest, BonusTitleUsesAPointWhateverTheLocale) {
  // The new locale owns the facet and deletes it. Both titles are made before the old locale is
  // restored, and the checks come after that, so a failure cannot leave the process with decimal
  // commas.
  const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaDecimals));
  const std::string title = UpgradeUIController::BonusTitle(1.5f);
  const std::string rounded = UpgradeUIController::BonusTitle(1.25f);
  std::locale::global(previous);
  EXPECT_EQ(title, "BONUS x1.5");
  // 1.25 lies exactly between 1.2 and 1.3, so the last digit is left open and only the length
  // shows that there is one decimal.
  EXPECT_EQ(rounded.substr(0, 9), "BONUS x1.");
  EXPECT_EQ(rounded.size(), 10u) << "one decimal";
}

TEST_F(UpgradeTest, FractionalCountsRoundUpAndBadCountsAreBrought) {
  struct Case {
    float value;
    size_t candles;
  };
  // Part counts round up (3.5 gives 4, 0.2 gives 1), zero and negative values give an empty row,
  // and a million is cut to 50.
  const Case cases[] = {{3.0f, 3}, {3.5f, 4}, {0.2f, 1}, {0, 0}, {-2, 0}, {1e6f, 50}};
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Two equal rows keep level 0 from being the last one, so the value is read from an ordinary
    // row.
    settings.longerStackTable = {{c.value, 10}, {c.value, 0}};
    Apply(0, 0, 0);
    EXPECT_EQ(upgrades->firstStackObjects.size(), c.candles);
  }
}

TEST_F(UpgradeTest, ASavedLevelPastAShortTableReadsTheLastRowAndKeepsTheLevel) {
  settings.longerStackTable = {{1, 100}, {2, 0}};  // a remote table shorter than the save
  engine::LogCapture log;
  // Level 6 is past a table of two rows, so the last row's 2 candles apply while the level stays
  // 6. The repeated call must not add a second warning.
  Apply(6, 0, 500);
  Apply(6, 0, 500);  // refreshed again: still one line
  EXPECT_EQ(upgrades->GetThrowLevel(), 6);
  EXPECT_EQ(settings.firstStackCount, 2);
  EXPECT_TRUE(upgrades->LongerStackMax());
  EXPECT_EQ(buttons->longerStackText->text(), "MAXED");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  // Buying the other upgrade stores the saved level untouched.
  buttons->bonusButton->Click();
  // The handler passes the manager's chain level back on each purchase. Had it been cut to the
  // table's last row, buying a bonus would have lost the player's higher level.
  EXPECT_EQ(upgrades->GetThrowLevel(), 6);
}

TEST_F(UpgradeTest, AnEmptyTableLeavesItsEffectAndDisablesTheButton) {
  settings.bonusTable.clear();
  // Set to a known value first, so that an effect written from the empty table would show.
  settings.scoreMultiplier = 1;
  engine::LogCapture log;
  Apply(0, 0, 500);
  EXPECT_EQ(settings.scoreMultiplier, 1);
  EXPECT_FALSE(buttons->bonusButton->CanBePressed());
  buttons->bonusButton->Click();
  EXPECT_EQ(upgrades->GetBonusLevel(), 0);
  EXPECT_EQ(upgrades->firstStackObjects.size(), 1u) << "the other upgrade works on";
}

}  // namespace
