// The level loop through the real executable, played by scripts that follow the game's pace:
// the card's rewarded multiplier (finished, skipped, failed), a store bought on the street,
// an upgrade bought before the start, a lost level retried, and several levels in a row. Each
// checks what the player keeps (save file, preferences) and what the publisher sees.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

using testsupport::AnalyticsLines;
using testsupport::FindEvent;

// Quick videos, a short loading screen and no interstitial between the tower and the card.
// Neither the shop nor the brand popup opens by itself: the scripts press only what they name.
constexpr const char* kLoopRemote = R"({"sim_ad_ready_delay": 0.1, "sim_ad_duration": 0.5,
  "interstitial_trigger_on_level_end": false, "first_interstitial_level": 1000,
  "android_loading_duration": 0.5, "shop_force_land_start": 1000, "brand_name_level": 1000})";

// A test plants a save if it needs one, writes its script, runs the game and only then reads the
// files back. All the helpers work on the one directory in `data`, so Script must come before Run,
// which passes the script's path on.
class LevelLoopTest : public testing::Test {
 protected:
  // Turns each name into one script line that waits for the control to show and for 0.3 s, such as
  // {"after": 0.3, "press": "StartButton", "when": "shown"}. The script thus follows the game's
  // pace and needs no fixed times for how long a level takes.
  void Script(const std::vector<std::string>& presses) {
    std::string text;
    for (const std::string& name : presses) {
      text += R"({"after": 0.3, "press": ")" + name + R"(", "when": "shown"})" + "\n";
    }
    testsupport::WriteText(data.Path() / "script.jsonl", text);
  }
  // Must be called before Run, since the game loads the save as it starts. The records planted
  // here name only the fields a test cares about.
  void PlantSave(const std::string& json) {
    testsupport::WriteText(data.Path() / "Saves" / "app_data.dat", json);
  }
  // Goes on past the card until the next level, so a test can also check which level was loaded
  // afterwards. `extra` adds flags for a single test, and the time limit ends a run whose script
  // waits for a control that never shows.
  testsupport::GameOutput Run(const std::string& extra) {
    testsupport::WriteText(data.Path() / "remote.json", kLoopRemote);
    return testsupport::RunGameProcess(
        "--headless --until next-level --max-seconds 150 --input-script " +
        (data.Path() / "script.jsonl").string() + " --remote-config " +
        (data.Path() / "remote.json").string() + " --data-dir " + data.Path().string() + " " +
        extra);
  }
  nlohmann::json Save() {
    return nlohmann::json::parse(testsupport::ReadText(data.Path() / "Saves" / "app_data.dat"),
                                 nullptr, false);
  }
  nlohmann::json Prefs() {
    return nlohmann::json::parse(testsupport::ReadText(data.Path() / "prefs.json"), nullptr, false);
  }
  std::vector<nlohmann::json> Events() { return AnalyticsLines(data.Path() / "analytics.jsonl"); }
  /// The level's earnings, as the level end reported them.
  int Score() {
    // FindEvent returns a pointer into this list, so the list is kept in a variable for as long as
    // the pointer is used. Without a level_completed event the score is -1, which the callers'
    // check for more than 0 catches.
    const auto events = Events();
    const nlohmann::json* completed = FindEvent(events, "level_completed");
    return completed ? (*completed)["params"]["score"].get<int>() : -1;
  }

  testsupport::TempDataDirectory data;
};

// `result` is passed to --rewarded-result and also names the test; `pays` says whether the
// multiplied money is expected.
struct VideoCase {
  const char* result;
  bool pays;
};

class MultiplierVideoRunTest : public LevelLoopTest,
                               public testing::WithParamInterface<VideoCase> {};

// The script never presses NextButton: the next level must follow by itself after the video,
// whether it was finished, skipped or failed.
TEST_P(MultiplierVideoRunTest, TheCardsVideoPaysOnlyWhenFinishedAndTheNextLevelFollows) {
  Script({"StartButton", "BusinessPassedButton", "MultiplierButton"});
  const auto run = Run(std::string("--rewarded-result ") + GetParam().result);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;

  const auto events = Events();
  const nlohmann::json* pressed = FindEvent(events, "rw_multiplier_claim_pressed");
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ((*pressed)["level"], 1);
  const int multiplier = (*pressed)["params"]["multiplier"];
  EXPECT_TRUE(multiplier == 2 || multiplier == 3 || multiplier == 5) << multiplier;
  const double raw = (*pressed)["params"]["raw_score"];
  const int score = Score();
  ASSERT_GT(score, 0);
  EXPECT_EQ(score, static_cast<int>(raw)) << "no store bought: the earnings are the chain";
  // The bonus comes on top of the earnings. With a chain worth 30 and a multiplier of 3, a
  // finished video leaves 30 + 90 = 120 coins, and a skipped or failed one leaves 30.
  const int bonus = GetParam().pays ? static_cast<int>(std::nearbyint(raw * multiplier)) : 0;

  const nlohmann::json save = Save();
  EXPECT_EQ(save["levelNumber"], 2);
  EXPECT_EQ(save["coin"], score + bonus);
  EXPECT_EQ(FindEvent(events, "rw_multiplier_claim_success") != nullptr, GetParam().pays);
  EXPECT_EQ(Prefs()["Last_Played_Level"], 2) << "the next level was loaded";
}

// The result is used as the test's suffix, so a failure names its case; suffixes may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Results, MultiplierVideoRunTest,
                         testing::Values(VideoCase{"finished", true}, VideoCase{"skipped", false},
                                         VideoCase{"failed", false}),
                         [](const auto& info) { return std::string(info.param.result); });

// The store costs 500 of the planted 1000 coins and already counts for the level that ends after
// it was bought.
TEST_F(LevelLoopTest, AStoreBoughtOnTheStreetRaisesTheEarningsAndIsKept) {
  PlantSave(R"({"coin": 1000})");
  Script({"StartButton", "StoreBuyButton0", "BusinessPassedButton", "NextButton"});
  const auto run = Run("");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const nlohmann::json save = Save();
  EXPECT_EQ(save["storesBought"], nlohmann::json::array({0}));
  const int score = Score();
  ASSERT_GT(score, 0);
  EXPECT_EQ(save["coin"], 1000 - 500 + score);
  const auto events = Events();
  const nlohmann::json* opened = FindEvent(events, "business_area_opened");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ((*opened)["level"], 0);
  // The card's summary line came before the next level: the chain's worth times 1.25.
  const nlohmann::json card =
      nlohmann::json::parse(run.stdoutText.substr(0, run.stdoutText.find('\n')));
  // The cast drops the fraction: a chain worth 33 gives 41.25 and so a score of 41.
  EXPECT_EQ(score, static_cast<int>(card["price"].get<double>() * 1.25));
}

// The upgrade button is pressed before StartButton, while the level has not begun. With earnings
// of 30 the save would end at 1000 - 100 + 30 = 930 coins.
TEST_F(LevelLoopTest, AnUpgradeBoughtBeforeTheStartIsPaidForAndKept) {
  PlantSave(R"({"coin": 1000})");
  Script({"LongerStackButton", "StartButton", "BusinessPassedButton", "NextButton"});
  const auto run = Run("");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const nlohmann::json save = Save();
  EXPECT_EQ(save["firstStackLevel"], 1);
  const auto events = Events();
  const nlohmann::json* earned = FindEvent(events, "incremental_candle");
  ASSERT_NE(earned, nullptr);
  EXPECT_EQ((*earned)["params"]["earned_stack_level"], 1);
  EXPECT_EQ(save["coin"], 1000 - 100 + Score()) << "the first longer-chain step costs 100";
}

// The script has no street or card to pass, only RetryButton. The level number and the 40 coins
// must come back as planted, and the preference must name level 10 again, where a won level would
// have moved on.
TEST_F(LevelLoopTest, ALostLevelIsRetriedAtTheSameLevelWithNothingGained) {
  // Running straight through level 10 loses the whole chain.
  PlantSave(R"({"levelNumber": 10, "lastPlayedUniqueLevel": 10, "coin": 40})");
  Script({"StartButton", "RetryButton"});
  const auto run = Run("");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const nlohmann::json save = Save();
  EXPECT_EQ(save["levelNumber"], 10);
  EXPECT_EQ(save["coin"], 40);
  const auto events = Events();
  const nlohmann::json* failed = FindEvent(events, "level_failed");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ((*failed)["level"], 10);
  EXPECT_EQ(FindEvent(events, "level_completed"), nullptr);
  EXPECT_EQ(Prefs()["Last_Played_Level"], 10);
}

// Uses neither the script nor the remote settings of the tests above: the bot plays three levels
// at the game's own pace. Every summary line is collected, not just the last.
TEST(LevelRunTest, AutoplayPlaysSeveralLevelsInARowAndReportsEach) {
  testsupport::TempDataDirectory data;
  const auto run = testsupport::RunGameProcess("--headless --autoplay --levels 3 --data-dir " +
                                               data.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  std::istringstream lines(run.stdoutText);
  std::string line;
  std::vector<nlohmann::json> summaries;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '{') summaries.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(summaries.size(), 3u);
  int money = 0;
  // The summary names the level that follows, so the three lines read 2, 3 and 4. Money must grow
  // strictly from 0, so a level that earned nothing fails.
  for (size_t i = 0; i < summaries.size(); ++i) {
    EXPECT_EQ(summaries[i]["level"], int(i) + 2) << "each line is one level's card";
    EXPECT_EQ(summaries[i]["result"], "completed");
    EXPECT_GT(summaries[i]["money"].get<int>(), money);
    money = summaries[i]["money"];
  }
  EXPECT_EQ(summaries.back()["stop"], "card");
}

}  // namespace
