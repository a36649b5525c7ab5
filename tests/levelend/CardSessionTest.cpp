// The level-complete card in the real game scene: its claim button goes through the session
// and a rewarded video, and a second press while the video runs claims nothing more.
#include <gtest/gtest.h>

#include <string>

#include "core/ControlNames.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "core/widgets/InfoTextManager.h"
#include "flow/SessionManager.h"
#include "persistence/LevelLoader.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "support/GameSessionFixture.h"

namespace {

// The real game through to its level-complete card.
class CardSessionTest : public testsupport::GameSessionFixture {
 protected:
  void BootToCard(const std::string& remoteConfig) {
    // Cleared before booting, so Sent counts only events from this run of the game.
    Kestrine::ClearRecorded();
    Boot(remoteConfig);
    RunToCard();
  }
  // Shown and pressable: the card's buttons also wait for its canvas group.
  static bool Pressable(const char* name) {
    // A control missing from the scene counts as not pressable, so StepUntil can poll this before
    // the button exists.
    engine::GameObject* object = engine::World::Current().FindGameObject(name);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->CanBePressed();
  }
  static int Sent(const std::string& name) {
    int found = 0;
    for (const Kestrine::RecordedEvent& e : Kestrine::Recorded()) found += e.name == name;
    return found;
  }
  // Gives false while the world has no loader, so it can be polled during a scene change too.
  bool NextLevelLoading() {
    LevelLoader* loader = world->FindObjectOfType<LevelLoader>();
    return loader && loader->IsLoading();
  }
};

TEST_F(CardSessionTest, ASecondMultiplierPressDuringTheVideoClaimsNothingMore) {
  BootToCard(
      R"({"sim_ad_ready_delay": 0.1, "sim_ad_duration": 1.0, "sim_rewarded_result": "finished"})");
  // The next button comes up after a delay. Waiting for it means both buttons are live before the
  // video, so the presses below are refused because of the claim and not because a button was
  // still hidden.
  ASSERT_TRUE(StepUntil([] { return Pressable(ControlNames::kNextButton); }));
  ASSERT_TRUE(Pressable(ControlNames::kMultiplierButton));
  presses.Press(ControlNames::kMultiplierButton);
  Step(1);
  ASSERT_EQ(VNAdvertisementManager::Instance().CurrentAd(), VNAdvertisementManager::Ad::Rewarded);
  // Both presses fall inside the video, which lasts 1 second, about 60 frames, while only a few
  // frames have passed. Neither may start a second claim.
  presses.Press(ControlNames::kMultiplierButton);
  presses.Press(ControlNames::kNextButton);
  Step(2);
  EXPECT_FALSE(Pressable(ControlNames::kMultiplierButton));
  // The level load comes after the video, so by now a doubled claim would have sent its events,
  // and the counts of one are final.
  ASSERT_TRUE(StepUntil([&] { return NextLevelLoading(); }));
  EXPECT_EQ(Sent("rw_multiplier_claim_pressed"), 1);
  EXPECT_EQ(Sent("rw_multiplier_claim_success"), 1);
}

TEST_F(CardSessionTest, AVideoThatCannotStartLeavesTheCardUsable) {
  BootToCard(R"({"sim_ad_ready_delay": 0.1, "sim_rewarded_available": false})");
  ASSERT_TRUE(StepUntil([] { return Pressable(ControlNames::kMultiplierButton); }));
  presses.Press(ControlNames::kMultiplierButton);
  // Two frames let the press reach the session and its refusal return to the card, which must then
  // be pressable again.
  Step(2);
  EXPECT_EQ(InfoTextManager::Instance()->Message(), "AD IS NOT READY");
  EXPECT_TRUE(Pressable(ControlNames::kMultiplierButton)) << "the player may try again";
  // The refused video must not block the ordinary way on: the next button still appears and loads
  // the level.
  ASSERT_TRUE(StepUntil([] { return Pressable(ControlNames::kNextButton); }));
  presses.Press(ControlNames::kNextButton);
  ASSERT_TRUE(StepUntil([&] { return NextLevelLoading(); }, 5));
}

}  // namespace
