// The level-failed card: it fades in when shown and its retry button raises retry once.
#include <gtest/gtest.h>

#include "core/ControlNames.h"
#include "levelend/CardFixture.h"

namespace {

using cardtest::CardFixture;

TEST_F(CardFixture, TheFailedCardFadesInAndRetriesOnlyOnce) {
  EXPECT_FALSE(fail->gameObject().ActiveSelf()) << "the coordinator hides it on creation";
  EXPECT_EQ(fail->failCanvasGroup->alpha, 0);
  ui->ShowFailCanvas();
  // Sampled at 0.3 s, when alpha must be strictly between its ends, so a card that pops in at once
  // fails; by 0.7 s it must be exactly 1.
  Run(0.3f);
  EXPECT_GT(fail->failCanvasGroup->alpha, 0.1f);
  EXPECT_LT(fail->failCanvasGroup->alpha, 0.9f);
  Run(0.4f);
  EXPECT_EQ(fail->failCanvasGroup->alpha, 1);

  ASSERT_TRUE(Pressable("FailCanvas/" + std::string(ControlNames::kRetryButton)));
  Press(ControlNames::kRetryButton);
  Press(ControlNames::kRetryButton);
  // Called directly, past the button, so the controller itself has to ignore repeats; a disabled
  // button alone would not keep the count at 1.
  fail->OnRetryClicked();
  EXPECT_EQ(raised.retry, 1);
  EXPECT_FALSE(Pressable("FailCanvas/" + std::string(ControlNames::kRetryButton)));
  EXPECT_EQ(raised.next, 0);
}

}  // namespace
