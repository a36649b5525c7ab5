// The chain's worth, its tag, and the tag's place beside the runner.
#include <gtest/gtest.h>

#include "candles/PriceTagPositioner.h"
#include "core/EventManager.h"
#include "platform/Log.h"
#include "support/RunFixture.h"

namespace {

using testsupport::RunFixture;

// Follows the chain's worth from the raw sum to what the player reads. Candles raise the sum,
// store multipliers scale it for a final price, and the tag shows it rounded to whole dollars. The
// last test leaves the money aside and checks where the tag stands as the runner moves, grows and
// loses.
TEST(PriceTextTest, RoundsHalvesToEvenAndEndsWithTheDollarSign) {
  struct Case {
    float sum;
    const char* text;
  };
  // 2.5 and 3.5 both go to the even neighbour, 2 and 4. A sum of -0.5 must not come out as "-0 $".
  for (Case c : {Case{0, "0 $"}, Case{2.5f, "2 $"}, Case{3.5f, "4 $"}, Case{12.4f, "12 $"},
                 Case{12.6f, "13 $"}, Case{-0.5f, "0 $"}}) {
    EXPECT_EQ(PriceManager::PriceText(c.sum), c.text) << c.sum;
  }
}

class PricingTest : public RunFixture {};

TEST_F(PricingTest, StoreMultipliersRaiseTheSumAndRepeatsCountAgain) {
  auto chain = AddChain(1);
  price->AddToPrice(99, chain[0]->Body());
  ASSERT_FLOAT_EQ(price->GetRawPrice(), 100);
  const std::vector<float> multipliers = {0.5f, 1, 0.25f};
  // The chosen multipliers are added to 1 before scaling: 100 x (1 + 0.5 + 0.25) = 175. Store 1
  // taken twice gives 100 x (1 + 1 + 1) = 300.
  EXPECT_FLOAT_EQ(price->GetPrice({0, 2}, multipliers), 175);
  EXPECT_FLOAT_EQ(price->GetPrice({}, multipliers), 100);
  EXPECT_FLOAT_EQ(price->GetPrice({1, 1}, multipliers), 300);
  engine::LogCapture log;
  // Store 7 has no multiplier in a list of three, so it is skipped with a warning and store 0
  // still counts.
  EXPECT_FLOAT_EQ(price->GetPrice({0, 7}, multipliers), 150);
  EXPECT_TRUE(log.Contains("store 7", engine::LogLevel::Warning));
}

TEST_F(PricingTest, OnlyChainCandlesChangeTheSum) {
  CollectableCandle& loose = AddPickup(2, 20);
  price->AddToPrice(5, loose.Body());
  price->AddToPrice(5, engine::Ref<engine::RigidBody>());
  EXPECT_EQ(price->GetRawPrice(), 0);
  auto chain = AddChain(3);
  EXPECT_EQ(tag->Text(), "3 $");
  price->AddToPrice(-0.5f, chain[0]->Body());
  // The sum is 2.5 here, and the tag rounds it to the even 2.
  EXPECT_EQ(tag->Text(), "2 $");
}

TEST_F(PricingTest, TagMovesAsideOnceTheFollowedObjectIsTallerThanThreeAndAHalf) {
  engine::GameObject& tagObject = tag->gameObject();
  tagObject.transform().SetPosition({1.5f, 3, 2});
  PriceTagPositioner& positioner = tagObject.AddComponent<PriceTagPositioner>();
  positioner.follow = runner->transform();
  Step();
  runnerBody->transform().SetPosition({1, 0, 10});
  runner->transform().SetLocalScale({1, 3.5f, 1});
  Step();
  // The tag keeps its starting offset of 1.5 across and 2 ahead. A height of exactly 3.5 does not
  // yet push it aside.
  EXPECT_EQ(tagObject.transform().Position(), engine::Vec3(2.5f, 3, 12));
  runner->transform().SetLocalScale({1, 3.6f, 1});
  Step();
  EXPECT_EQ(tagObject.transform().Position(), engine::Vec3(4.6f, 3, 12));
  EventManager::OnSessionLost();
  runnerBody->transform().SetPosition({0, 0, 30});
  Step();
  // Once the session is lost the tag stays put, though the runner has gone on to z = 30.
  EXPECT_EQ(tagObject.transform().Position(), engine::Vec3(4.6f, 3, 12));
  // Counted while the positioner still listens, so its destruction must lower the number by one.
  const size_t listeners = EventManager::SessionLost.ListenerCount();
  world.Destroy(tagObject);
  Step();
  EXPECT_EQ(EventManager::SessionLost.ListenerCount(), listeners - 1);
}

}  // namespace
