// Which upgrade button breathes, as a table of the four states that decide it.
#include <gtest/gtest.h>

#include "progression/UpgradeUIController.h"

namespace {

TEST(UpgradeButtonsTest, OneUpgradeButtonBreathesOrNoneWhenBothAreMaxed) {
  using Idle = UpgradeUIController::IdleButton;
  struct Case {
    bool stackEnabled, stackMax, bonusEnabled, bonusMax;
    Idle expected;
  };
  const Case cases[] = {
      // Only the bonus maxed: the longer stack, affordable or not.
      {false, false, false, true, Idle::LongerStack},
      {true, false, true, true, Idle::LongerStack},
      // Neither maxed: the affordable one, the longer stack first, and when none is.
      {true, false, true, false, Idle::LongerStack},
      {true, false, false, false, Idle::LongerStack},
      {false, false, true, false, Idle::Bonus},
      {false, false, false, false, Idle::LongerStack},
      // Only the longer stack maxed: the bonus, even when not affordable.
      {false, true, false, false, Idle::Bonus},
      {true, true, true, false, Idle::Bonus},
      // Both maxed: nothing to invite.
      {true, true, true, true, Idle::None},
      {false, true, false, true, Idle::None},
  };
  for (const Case& c : cases) {
    const UpgradeButtonState stack{1, 100, c.stackEnabled, c.stackMax};
    const UpgradeButtonState bonus{1.5f, 100, c.bonusEnabled, c.bonusMax};
    EXPECT_EQ(UpgradeUIController::IdleTweenButton(stack, bonus), c.expected)
        << "stack enabled " << c.stackEnabled << " max " << c.stackMax << ", bonus enabled "
        << c.bonusEnabled << " max " << c.bonusMax;
  }
}

}  // namespace
