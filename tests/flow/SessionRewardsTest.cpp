// The session's rewarded videos on the real scenes: what a finished, skipped or failed video
// pays, saves and reports, and that a video that cannot play changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "core/widgets/InfoTextManager.h"
#include "flow/SessionManager.h"
#include "levelend/BrandNamingRenderer.h"
#include "persistence/SaveData.h"
#include "platform/Math.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/UpgradeManager.h"
#include "support/GameSessionFixture.h"

namespace {

// Quick videos, and no interstitial between the tower and the card.
std::string Remote(const std::string& result, const std::string& extra = "") {
  // The pieces are joined into one JSON object: result lands between the quotes, and extra goes in
  // just before the closing brace. So extra has to be empty or start with a comma, as in ',
  // "sim_rewarded_available": false'.
  return R"({"sim_ad_ready_delay": 0.1, "sim_ad_duration": 0.5, "sim_rewarded_result": ")" +
         result +
         R"(", "interstitial_trigger_on_level_end": false, "first_interstitial_level": 1000)" +
         extra + "}";
}

// Event checks read Kestrine's recorded list, which keeps growing during a test. A test that cares
// about one action notes the list's size before it and asks EventsSince for the names from there
// on.
class SessionRewardsTest : public testsupport::GameSessionFixture {
 protected:
  // Looked up again on each call because loading a level replaces the session, so a reference kept
  // across StepToNextScene would point at the old one. Needs a scene with a session in it, so call
  // it after Boot.
  SessionManager& Session() { return *SessionManager::Instance(); }
  const SaveData& Record() { return Session().Record(); }
  /// Waits out the video; false when the ad never showed.
  bool WatchVideo() {
    VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
    // One frame passes before the check, so a click that started no ad returns false here instead
    // of passing for a video that has already ended.
    Step(1);
    if (ads.CurrentAd() == VNAdvertisementManager::Ad::None) return false;
    return StepUntil([&] { return ads.CurrentAd() == VNAdvertisementManager::Ad::None; });
  }
  static std::vector<std::string> EventsSince(size_t from) {
    std::vector<std::string> names;
    const auto& recorded = Kestrine::Recorded();
    for (size_t i = from; i < recorded.size(); ++i) names.push_back(recorded[i].name);
    return names;
  }
  // Searches from the newest event back, so repeated events give the latest one, and nullptr means
  // none was recorded. The pointer leads into the recorded list itself, so read it before stepping
  // further.
  static const Kestrine::RecordedEvent* Last(const std::string& name) {
    const auto& recorded = Kestrine::Recorded();
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

// result is both the simulated outcome passed to Remote and the name of the test case; pays tells
// whether that outcome adds coins.
struct MultiplierCase {
  const char* result;
  bool pays;
};

class MultiplierVideoTest : public SessionRewardsTest,
                            public testing::WithParamInterface<MultiplierCase> {};

TEST_P(MultiplierVideoTest, PaysOnlyWhenFinishedAndAlwaysGoesOn) {
  Boot(Remote(GetParam().result));
  RunToCard();
  // Read once the card is up, so the level's own earnings are already in and any later difference
  // comes from the video.
  const int afterLevel = Record().coin;
  const size_t from = Kestrine::Recorded().size();
  Session().OnMultiplierRewardedClicked();
  const Kestrine::RecordedEvent* pressed = Last("rw_multiplier_claim_pressed");
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(pressed->level, 1);
  // The multiplier and the raw score are taken from the press event, so the expected reward
  // follows what the session reported for this very press.
  const int multiplier = pressed->params["multiplier"].get<int>();
  const double rawScore = pressed->params["raw_score"].get<double>();
  EXPECT_GT(rawScore, 0);
  ASSERT_TRUE(StepToNextScene()) << "the next level loads whatever the video did";

  // Rounding comes once, after multiplying: a raw score of 12.4 times 3 is 37.2 and pays 37, while
  // rounding the score first would give 36. A skipped or failed video adds 0.
  const int reward = GetParam().pays ? engine::RoundToInt(rawScore * multiplier) : 0;
  EXPECT_EQ(Record().coin, afterLevel + reward);
  EXPECT_NE(SaveFile().find("\"coin\":" + std::to_string(afterLevel + reward)), std::string::npos);
  EXPECT_EQ(Has(EventsSince(from), "rw_multiplier_claim_success"), GetParam().pays);
  EXPECT_EQ(Record().levelNumber, 2);
}

// The generator names the cases finished, skipped and failed; test names must be unique and hold
// only letters and digits, so a new result has to fit that.
INSTANTIATE_TEST_SUITE_P(Results, MultiplierVideoTest,
                         testing::Values(MultiplierCase{"finished", true},
                                         MultiplierCase{"skipped", false},
                                         MultiplierCase{"failed", false}),
                         [](const auto& info) { return std::string(info.param.result); });

TEST_F(SessionRewardsTest, AVideoThatIsNotReadyLeavesTheCardAndTheMoneyAlone) {
  Boot(Remote("finished", R"(, "sim_rewarded_available": false)"));
  RunToCard();
  // The Ref turns false once its session is destroyed, so it shows whether a level load has
  // replaced the scene.
  engine::Ref<SessionManager> session(SessionManager::Instance());
  const int coin = Record().coin;
  const size_t from = Kestrine::Recorded().size();
  Session().OnMultiplierRewardedClicked();
  ASSERT_NE(InfoTextManager::Instance(), nullptr);
  EXPECT_TRUE(InfoTextManager::Instance()->IsShowing());
  EXPECT_EQ(InfoTextManager::Instance()->Message(), "AD IS NOT READY");
  // Two seconds of frames, well past the 0.1 s ready delay and 0.5 s duration, so a late video or
  // level load would have shown by now.
  Step(120);
  EXPECT_TRUE(session) << "no level load";
  EXPECT_EQ(Record().coin, coin);
  // The whole list is compared, so an extra success or skip event fails the test as well.
  EXPECT_EQ(EventsSince(from),
            (std::vector<std::string>{"rw_multiplier_claim_pressed", "ad_not_ready"}));
}

TEST_F(SessionRewardsTest, StoreVideosCountUpAndTheLastNeededOneBuysTheStoreForNothing) {
  // The store details are JSON inside a JSON string, hence the escaped quotes. Store 0 needs 2
  // videos, so the first only counts and the second buys; its price of 90000 would show if coins
  // were charged.
  Boot(Remote(
      "finished",
      R"(, "business_store_details": "{\"storePrices\":[90000,90000,90000,90000],\"storeMultipliers\":[0.5,0.5,0.5,0.5],\"storeRewardedNeeded\":[2,3,4,5]}")"));
  RunToStreet();
  const int coin = Record().coin;
  Session().OnBusinessRewardedClicked(0);
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(Record().rewardedWatchedForStore, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_TRUE(Record().storesBought.empty());

  const size_t from = Kestrine::Recorded().size();
  Session().OnBusinessRewardedClicked(0);
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(Record().rewardedWatchedForStore, (std::vector<int>{2, 0, 0, 0}));
  EXPECT_EQ(Record().storesBought, (std::vector<int>{0}));
  EXPECT_EQ(Record().coin, coin);
  // Order matters here: the purchase is reported between the press and the video's success, and
  // level in the success event carries the store index, 0.
  EXPECT_EQ(EventsSince(from),
            (std::vector<std::string>{"rw_business_pressed", "business_area_opened",
                                      "rw_business_success"}));
  EXPECT_EQ(Last("rw_business_success")->level, 0);
  EXPECT_NE(SaveFile().find("\"storesBought\":[0]"), std::string::npos);
}

TEST_F(SessionRewardsTest, ASkippedStoreVideoIsReportedWithTheStoreAndCountsNothing) {
  Boot(Remote("skipped"));
  RunToStreet();
  // Store 2 rather than 0, so the index in the event's level field can't be mistaken for a
  // default.
  Session().OnBusinessRewardedClicked(2);
  ASSERT_TRUE(WatchVideo());
  ASSERT_NE(Last("rw_business_skipped"), nullptr);
  EXPECT_EQ(Last("rw_business_skipped")->level, 2);
  EXPECT_EQ(Record().rewardedWatchedForStore, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SessionRewardsTest, AFinishedUpgradeVideoGrantsTheStepWithoutPaying) {
  Boot(Remote("finished"));
  const int coin = Record().coin;
  Session().OnStackUpgradeRewardedClicked();
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(Record().firstStackLevel, 1);
  EXPECT_EQ(Record().coin, coin);
  // The saved level and the level the upgrade manager plays with are separate reads; both must
  // move for the upgrade to take effect in this session.
  EXPECT_EQ(UpgradeManager::Instance()->GetThrowLevel(), 1);
  ASSERT_NE(Last("rw_incremental_candle_success"), nullptr);
  EXPECT_NE(SaveFile().find("\"firstStackLevel\":1"), std::string::npos);

  VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  // Changes a copy of the current settings and hands it back, so the quick timings from Remote
  // stay and only the result differs for the next video.
  AdSimulation skipping = ads.Simulation();
  skipping.rewardedResult = VNRewardedAdResult::Skipped;
  ads.SetSimulation(skipping);
  Session().OnBonusUpgradeRewardedClicked();
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(Record().bonusLevel, 0);
  EXPECT_EQ(Last("rw_incremental_cash_success"), nullptr);
}

// Values of Target_Wick_Index before and after the video. The index goes up by one, except that 2
// becomes -1 instead of 3.
struct WickCase {
  int targetBefore;
  int targetAfter;
};

class WickVideoTest : public SessionRewardsTest, public testing::WithParamInterface<WickCase> {};

TEST_P(WickVideoTest, AFinishedWickVideoKeepsTheWickAndMovesTheNextTarget) {
  Boot(Remote("finished"));
  game.Content().settings->itemOfferTable.clear();  // the card offers the wick alone
  engine::PlayerPrefs::SetInt("Target_Wick_Index", GetParam().targetBefore);
  // The last mesh in the list; with four meshes this is wick 3.
  const int wick = int(game.Content().settings->wickMeshes.size()) - 1;
  // Collected before the card appears, so the card has a wick to offer when OnOfferRewardedClicked
  // runs.
  Session().WickCollected(wick);
  RunToCard();
  Session().OnOfferRewardedClicked();
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(Record().chosenWickIndex, wick);
  // None of the expected values is the fallback 0, so a key that was never written fails the
  // check.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Target_Wick_Index", 0), GetParam().targetAfter);
  ASSERT_NE(Last("rw_offer_wick_success"), nullptr);
  EXPECT_EQ(Last("rw_offer_wick_success")->level, wick);
  EXPECT_NE(SaveFile().find("\"chosenWickIndex\":" + std::to_string(wick)), std::string::npos);
}

// The shipped wick list has four meshes (0 is none): once wick 3 is handed out, no more.
INSTANTIATE_TEST_SUITE_P(Targets, WickVideoTest,
                         testing::Values(WickCase{0, 1}, WickCase{1, 2}, WickCase{2, -1}),
                         [](const auto& info) {
                           return "target" + std::to_string(info.param.targetBefore);
                         });

TEST_F(SessionRewardsTest, TheBrandNameIsKeptOnlyAfterAFinishedVideoAndExactlyAsTyped) {
  Boot(Remote("skipped"));
  Session().SaveBranding("Old", 1);
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(Record().brandName, "");
  ASSERT_NE(Last("brand_name_rw_skipped"), nullptr);

  VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  AdSimulation finishing = ads.Simulation();
  finishing.rewardedResult = VNRewardedAdResult::Finished;
  ads.SetSimulation(finishing);
  // The name looks like a rich text tag, so stripping or escaping it anywhere on the way to the
  // record would show.
  Session().SaveBranding("<color=red>Bob", 2);
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(Record().brandName, "<color=red>Bob");
  EXPECT_EQ(Record().brandFontIndex, 2);
  ASSERT_NE(Last("brand_name_rw_completed"), nullptr);

  // Longer names are cut at the sign's length, by characters, not bytes.
  std::string longName;
  // Each é is two bytes in UTF-8, so the name is 40 characters but 80 bytes.
  for (int i = 0; i < 40; ++i) longName += "\xC3\xA9";  // é
  Session().SaveBranding(longName, 0);
  ASSERT_TRUE(WatchVideo());
  // size() counts bytes, so a name cut to the limit in two-byte characters is twice the limit
  // long; a cut by bytes would leave only half of that. The 40 characters typed must stay above
  // the limit for the cut to happen.
  EXPECT_EQ(Record().brandName.size(), 2 * BrandNamingRenderer::kMaxBrandNameLength);
}

TEST_F(SessionRewardsTest, BuyingAStoreTakesTheMoneyAndRecordsThePurchaseInOrder) {
  // Written before Boot, so the session starts from this save: 5000 - 1500 - 500 leaves 3000.
  testsupport::WriteText(data.Path() / "Saves" / "app_data.dat", R"({"coin": 5000})");
  Boot(Remote("finished"));
  // Store 1 is bought first on purpose: the list must read [1,0], in order of purchase and not
  // sorted by index.
  Session().BuyStore(1, 1500);
  Session().BuyStore(0, 500);
  EXPECT_EQ(Record().coin, 3000);
  EXPECT_EQ(Record().storesBought, (std::vector<int>{1, 0}));
  EXPECT_EQ(Last("business_area_opened")->level, 0);
  EXPECT_NE(SaveFile().find("\"storesBought\":[1,0]"), std::string::npos);
}

}  // namespace
