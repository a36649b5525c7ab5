// The demo scene in the real executable, headless, driven by an input script: what the
// preference store keeps and which log lines the host's answers give, across a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "seasonpass/BattlePassPrefManager.h"
#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

using Prefs = BattlePassPrefManager;
using testsupport::ReadText;
using testsupport::RunGameProcess;
using testsupport::WriteText;

// Runs the game executable as a child process and checks what it leaves behind: the exit code, the
// stderr log and the stored prefs.json. Most checks go through Play, which writes the input
// script, starts the program and waits for it, after which Stored and Count read the outcome. All
// runs of one test share its data directory, so a second Play acts as a restart on the preferences
// of the first. The constructor plants a remote configuration, which a test may replace through
// Remote before it calls Play.
class SeasonPassSceneTest : public testing::Test {
 protected:
  // A short ladder of coins, crystals and candles: pictures that draw quickly.
  SeasonPassSceneTest() {
    Remote(R"({"battle_pass_free_funnel_items":
                 "coin_50,crystal_2,coin_100,pinkcandle_1,coin_150,crystal_5",
               "battle_pass_premium_funnel_items":
                 "crystal_10,coin_300,purplecandle_1,crystal_15,coin_500,bluecandle_1"})");
  }
  void Remote(const std::string& json) { WriteText(data.Path() / "remote.json", json); }
  testsupport::GameOutput Play(const std::string& script, int frames) {
    WriteText(data.Path() / "script.jsonl", script);
    return RunGameProcess("--scene season-pass --headless --frames " + std::to_string(frames) +
                          " --data-dir " + data.Path().string() + " --input-script " +
                          (data.Path() / "script.jsonl").string() + " --remote-config " +
                          (data.Path() / "remote.json").string());
  }
  /// The stored value of a key, or null when the store or the key is missing.
  nlohmann::json Stored(const char* key) {
    // Parsing is told not to throw, and ReadText gives empty text for a missing file, so a missing
    // or malformed store becomes a value that is not an object.
    const nlohmann::json all =
        nlohmann::json::parse(ReadText(data.Path() / "prefs.json"), nullptr, false);
    // The const operator[] must not be given an absent key, so contains is asked first.
    return all.is_object() && all.contains(key) ? all[key] : nlohmann::json();
  }
  // Matches substrings, not whole lines, so callers end the text with a newline where a longer
  // value could match too: "coin_50" alone is also found in "coin_500".
  static size_t Count(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }

  testsupport::TempDataDirectory data;
};

TEST_F(SeasonPassSceneTest, ASessionOfThePassIsKeptAndTheHostAnswersAreLogged) {
  std::string script;
  for (int i = 0; i < 6; ++i)
    script += R"({"after":0.05,"press":"AddPassPointButton"})"
              "\n";
  script += R"({"after":0.1,"press":"ShowBattlePassPanelButton"}
{"after":0,"press":"FreeRewardButton0","when":"shown"}
{"after":0,"press":"FreeRewardButton1","when":"shown"}
)";
  for (int i = 0; i < 5; ++i)
    script += R"({"after":0.1,"press":"UnlockPremiumButton"})"
              "\n";
  script += R"({"after":0,"press":"PremiumRewardButton0","when":"shown"}
{"after":0,"press":"SkipTierButton2","when":"shown"}
{"after":0,"press":"SkipTierYesButton","when":"shown"}
{"after":1,"press":"BattlePassExitButton"}
)";
  const testsupport::GameOutput first = Play(script, 900);
  // Stops here on a failed run, since the stored values below would then say nothing about the
  // pass.
  ASSERT_EQ(first.exitCode, 0) << first.stderrText;
  EXPECT_EQ(Stored(Prefs::BATTLE_PASS_POINT), 1);
  EXPECT_EQ(Stored(Prefs::LAST_UNLOCKED_TIER), 2);
  // Claimed tiers are kept as a comma-separated list of indexes from 0, matching the numbers of
  // the reward buttons pressed.
  EXPECT_EQ(Stored(Prefs::TIER_FREE_REWARDS_STATUS), "0,1");
  EXPECT_EQ(Stored(Prefs::TIER_PREMIUM_REWARDS_STATUS), "0");
  EXPECT_EQ(Stored(Prefs::IS_PREMIUM_ACTIVE), 1);
  EXPECT_EQ(Stored(Prefs::PREMIUM_UNLOCK_RW_COUNT), 5);
  const std::string& log = first.stderrText;
  EXPECT_EQ(Count(log, "[dev] Battle Pass Point : 1\n"), 6u) << log;
  // Five presses of the premium button and one confirmed tier skip make six.
  EXPECT_EQ(Count(log, "[dev] WARNING! Call your game rewarded video function\n"), 6u);
  // The rewards claimed above: entries 0 and 1 of the free ladder and entry 0 of the premium one.
  for (const char* id : {"coin_50", "crystal_2", "crystal_10"}) {
    EXPECT_EQ(
        Count(log, std::string("[dev] WARNING! Call game reward manager. RewardId : ") + id + "\n"),
        1u)
        << id;
  }
  // The ladder has six tiers and the session ends at index 2, so the announcement must not appear.
  EXPECT_EQ(Count(log, "All Tiers Unlocked"), 0u);

  // Started again: claimed rewards stay claimed, the next one is there to take.
  const testsupport::GameOutput second = Play(R"({"t":0.1,"press":"ShowBattlePassPanelButton"}
{"t":1.5,"press":"FreeRewardButton0"}
{"after":0,"press":"FreeRewardButton2","when":"shown"}
)",
                                              240);
  ASSERT_EQ(second.exitCode, 0) << second.stderrText;
  // Button 0 was pressed again in this run, but its reward is already in the stored list. Without
  // the newline coin_500 would match too, which does no harm when none is expected.
  EXPECT_EQ(Count(second.stderrText, "RewardId : coin_50"), 0u);
  EXPECT_EQ(Count(second.stderrText, "RewardId : coin_100\n"), 1u) << second.stderrText;
  EXPECT_EQ(Stored(Prefs::TIER_FREE_REWARDS_STATUS), "0,1,2");
}

TEST_F(SeasonPassSceneTest, TheLastTierIsAnnouncedOnce) {
  // Replaces the constructor's ladder with three tiers at one point each, so three presses reach
  // the end.
  Remote(R"({"battle_pass_free_funnel_items":"coin_1,coin_2,coin_3",
             "battle_pass_premium_funnel_items":"crystal_1,crystal_2,crystal_3",
             "battle_pass_tier_unlock_amount":1})");
  // The fourth point and the second opening of the panel come after the ladder is finished; they
  // are what could bring a repeated announcement.
  const testsupport::GameOutput run = Play(R"({"after":0.1,"press":"AddPassPointButton"}
{"after":0.1,"press":"AddPassPointButton"}
{"after":0.1,"press":"AddPassPointButton"}
{"after":0.1,"press":"ShowBattlePassPanelButton"}
{"after":4,"press":"BattlePassExitButton"}
{"after":0.1,"press":"AddPassPointButton"}
{"after":0.1,"press":"ShowBattlePassPanelButton"}
)",
                                           600);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Count(run.stderrText, "[dev] All Tiers Unlocked\n"), 1u) << run.stderrText;
  EXPECT_EQ(Stored(Prefs::ALL_TIERS_UNLOCKED), 1);
  // Index 2 is the last of three tiers, and the extra point does not push it further.
  EXPECT_EQ(Stored(Prefs::LAST_UNLOCKED_TIER), 2);
}

TEST_F(SeasonPassSceneTest, WrongUsesOfTheSceneFlagAreRefused) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--scene shop --headless --frames 1", "bad value for --scene"},
      {"--scene season-pass --headless", "needs --frames N"},
      {"--scene season-pass --headless --frames 1 --until card", "has no levels"},
  };
  for (const Case& c : cases) {
    const testsupport::GameOutput run =
        RunGameProcess(std::string(c.args) + " --data-dir " + data.Path().string());
    // Expectations rather than assertions, so one failing case does not hide the others.
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.stderrText.find(c.message), std::string::npos)
        << c.args << ": " << run.stderrText;
  }
}

}  // namespace
