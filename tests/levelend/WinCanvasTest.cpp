// The level-complete card: the multiplier arrow and its zones, the earnings and money
// counters with their crystals, and the buttons that leave the card.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ControlNames.h"
#include "core/EventManager.h"
#include "levelend/CardFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

using cardtest::CardFixture;

// Watches the level-complete card over stepped time and compares what it shows with hand-worked
// numbers. The zone function is first probed alone; the other tests build on it, since the arrow's
// place picks the multiplier, the multiplier sets the offered sum, and GetMultiplier freezes both.
// The earnings count, the crystals and the money total run on the same clock, so those tests
// either wait for a text to appear or run for a known time before reading.
TEST(WinCanvasZones, TheArrowsPlaceOnTheBarPicksTheMultiplier) {
  struct Case {
    float x;
    int multiplier;
  };
  // The cases sit on the edges, on both sides of the middle: a distance below 45 gives 5, from 45
  // to below 130 gives 3, and from 130 outwards gives 2. An edge value belongs to the outer zone.
  const Case cases[] = {{0, 5},      {44.9f, 5}, {-44, 5},  {45, 3},  {-45, 3},
                        {129.9f, 3}, {130, 2},   {-130, 2}, {200, 2}, {-200, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(WinCanvasController::CalculateMultiplier(c.x), c.multiplier) << "x " << c.x;
  }
}

// Ties the picture to the rule: moving a drawn zone or changing a limit in CalculateMultiplier
// without the other makes a caption disagree.
TEST_F(CardFixture, TheBarShowsTheZonesTheArrowIsReadBy) {
  // Every drawn zone's caption names the multiplier its middle gives.
  engine::Transform& bar = Named("WinCanvas/Panel/MultiplierBar").transform();
  int zones = 0;
  for (engine::Transform* child : bar.Children()) {
    // The bar may have other children, such as the arrow, and only those named Zone carry a
    // caption to compare.
    if (child->gameObject().Name() != "Zone") continue;
    ++zones;
    const float middle =
        child->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x;
    const std::string caption =
        child->Find("Caption")->gameObject().GetComponent<engine::Text>()->text();
    EXPECT_EQ(caption,
              "<b>x" + std::to_string(WinCanvasController::CalculateMultiplier(middle)) + "</b>");
  }
  // Without the count the loop would pass on a bar that has no zones at all.
  EXPECT_EQ(zones, 5) << "x2 | x3 | x5 | x3 | x2";
}

// Half a bar is 200 units and takes 0.5 s, so the speed is 400 units a second. At 0.25 s the arrow
// is at -100, and at 2.25 s, one full cycle later, it is there again.
TEST_F(CardFixture, TheArrowSwingsAtAConstantSpeedFromTheMiddle) {
  Show(Earnings(120));
  // With a tour of 1 s: middle, left end at 0.5 s, right end at 1.5 s, middle at 2 s.
  struct Sample {
    float at;
    float x;
  };
  const Sample samples[] = {{0.25f, -100}, {0.5f, -200},  {1.0f, 0},  {1.5f, 200},
                            {2.0f, 0},     {2.25f, -100}, {3.5f, 200}};
  float now = 0;
  for (const Sample& s : samples) {
    // Run takes a duration, while the table holds moments, so only the difference since the last
    // sample is run.
    Run(s.at - now);
    now = s.at;
    // At 400 units a second, 12 units are 0.03 s of travel, which absorbs the rounding of a sample
    // time to whole frames.
    EXPECT_NEAR(ArrowX(), s.x, 12) << "at " << s.at << " s";
  }
}

TEST_F(CardFixture, EarningsCountUpToTakeAndTheMultipliedTextFollowsTheArrow) {
  Show(Earnings(120));
  // This text marks the end of the count; before it the multiplied sum need not be final.
  ASSERT_TRUE(StepUntil([&] { return win->loseItText->text() == "TAKE 120"; }));
  EXPECT_EQ(win->achievedScoreText->text(), "120");
  // Wherever the arrow is, the button offers its zone's multiple.
  ASSERT_TRUE(StepUntil([&] { return std::fabs(ArrowX()) < 30; }));
  EXPECT_EQ(win->multipliedScore->text(), "600");
  // 140 is past the outer limit of 130, so the sum becomes 120 times 2.
  ASSERT_TRUE(StepUntil([&] { return std::fabs(ArrowX()) > 140; }));
  EXPECT_EQ(win->multipliedScore->text(), "240");
}

// A player is paid by the place where the arrow was stopped, so place, text and answer must all
// hold still after the first call.
TEST_F(CardFixture, GetMultiplierStopsTheArrowWhereItStandsAndKeepsTheChosenMultiple) {
  Show(Earnings(120));
  ASSERT_TRUE(StepUntil([&] { return win->loseItText->text() == "TAKE 120"; }));
  ASSERT_TRUE(StepUntil([&] { return std::fabs(ArrowX()) < 30; }));
  EXPECT_EQ(ui->GetMultiplier(), 5);
  const float stoppedAt = ArrowX();
  Run(3);  // more than a whole swing
  // Compared exactly, without a tolerance: a stopped arrow must not drift at all.
  EXPECT_EQ(ArrowX(), stoppedAt);
  EXPECT_EQ(win->multipliedScore->text(), "600");
  EXPECT_EQ(win->GetMultiplier(), 5) << "asking again reads the same place";
}

TEST_F(CardFixture, EarningsRoundHalvesToEvenOnTheWay) {
  // With a count of one second, a frame of 0.25 s adds 2.5 of the 10. The values are 2.5, 5, 7.5
  // and 10, and rounding halves to even shows 2, 5, 8 and 10, where rounding halves up would show
  // 3.
  win->achievedScoreLerpDuration = 1;
  ui->ShowWinCanvas(Earnings(10));
  // Quarter-second frames: the count passes 2.5 and 7.5 on its way to 10.
  std::vector<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    world.Step(0.25f);
    const std::string& shown = win->achievedScoreText->text();
    // Only changes are kept, so repeated frames before and after the count do not lengthen the
    // list.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "2", "5", "8", "10"}));
  EXPECT_EQ(win->loseItText->text(), "TAKE 10");
}

// With nothing to count up, the later step that writes the money total must still be reached.
TEST_F(CardFixture, NoEarningsLeaveTheTextsAndStillCountTheMoney) {
  Show(Earnings(0, 250));
  Run(6);
  EXPECT_EQ(win->achievedScoreText->text(), "0");
  EXPECT_EQ(win->loseItText->text(), "TAKE 0");
  EXPECT_EQ(moneyText->text(), "250 $");
}

// Follows the first crystal frame by frame for its flight, and checks the whole group only for its
// start and its end.
TEST_F(CardFixture, CrystalsFlyFromTheCardToTheMoneyWhileTheTotalCountsUpAndThePanelPulses) {
  // Both ends of the flight are measured before the card is shown, so they do not depend on
  // anything the animation moves.
  const engine::Vec2 start =
      win->crystalPrefab->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
  const engine::Vec2 target = ScreenKit::RectOf(*coin).ScreenRect().Center();
  Show(Earnings(120, 1000));
  std::vector<engine::GameObject*> crystals;
  for (engine::Transform* child : win->transform().Children()) {
    if (child->gameObject().Name() == "CrystalPrefab") crystals.push_back(&child->gameObject());
  }
  ASSERT_EQ(int(crystals.size()), win->crystalCount);
  auto centre = [](engine::GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect().Center();
  };
  for (engine::GameObject* crystal : crystals) {
    EXPECT_FALSE(crystal->ActiveSelf()) << "waits, hidden, until the earnings are counted";
    EXPECT_LT(glm::distance(centre(crystal), start), 1.0f);
  }
  // Starts far above any screen distance, so the first visible frame replaces it.
  float closest = 1e9f;
  float biggestPanel = 1;
  bool wentOut = false;
  for (int i = 0; i < int(6 / cardtest::kFrame); ++i) {
    world.Step(cardtest::kFrame);
    // A hidden crystal says nothing about the flight, so the distance is taken only while it is
    // active.
    if (crystals[0]->ActiveSelf()) {
      wentOut = true;
      closest = std::min(closest, glm::distance(centre(crystals[0]), target));
    }
    // The pulse returns to 1, so its peak has to be caught on the way.
    biggestPanel = std::max(biggestPanel, money->transform().LocalScale().x);
  }
  EXPECT_TRUE(wentOut);
  EXPECT_LT(closest, 2.0f) << "a crystal ends its flight on the money panel's coin";
  for (engine::GameObject* crystal : crystals) EXPECT_FALSE(crystal->ActiveSelf());
  // The total is the money before plus the earnings: 1000 and 120.
  EXPECT_EQ(moneyText->text(), "1120 $") << "written as the money panel writes it";
  // Frames may fall beside the exact peak, hence the small tolerance.
  EXPECT_NEAR(biggestPanel, win->totalScoreUpScale, 0.02f);
  EXPECT_NEAR(money->transform().LocalScale().x, 1, 1e-4f)
      << "six half-cycles end where they began";
}

// Brackets the button's delay between 1.5 s and 2.1 s, and checks that an early press is not
// remembered and fires nothing later.
TEST_F(CardFixture, TakeShowsAfterTheDelayAndLeavesOnlyOnce) {
  Show(Earnings(120));
  Run(1.5f);
  EXPECT_FALSE(Pressable("WinCanvas/" + std::string(ControlNames::kNextButton)));
  Press(ControlNames::kNextButton);
  EXPECT_EQ(raised.next, 0);
  Run(0.6f);
  ASSERT_TRUE(Pressable("WinCanvas/" + std::string(ControlNames::kNextButton)));
  Press(ControlNames::kNextButton);
  Press(ControlNames::kNextButton);
  // The handler is also called directly, past the button, so the guard against leaving twice
  // cannot rest on the button being disabled alone.
  win->OnNextClicked();
  EXPECT_EQ(raised.next, 1);
  EXPECT_FALSE(win->winCanvasGroup->interactable);
}

}  // namespace
