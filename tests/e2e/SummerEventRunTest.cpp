// The summer event and the themes through the real executable: the bot or a script plays,
// and each case checks what the player keeps (preferences, save) and what the publisher
// hears (analytics lines, attribution tokens).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

using nlohmann::json;

// Quick videos and loading; nothing opens by itself; the event shows from the first level.
const json kSummerRemote = json::parse(R"({"sim_ad_ready_delay": 0.1, "sim_ad_duration": 0.5,
  "interstitial_trigger_on_level_end": false, "first_interstitial_level": 1000,
  "android_loading_duration": 0.5, "shop_force_land_start": 1000, "brand_name_level": 1000,
  "palettes_popup_start": 1000, "summer_event_mode": true, "summer_event_active_level": 1})");

// Start of the element paths under which `Screen` files the controls of the join panel; the tests
// append the rest, such as "Locked/Counter".
const std::string kPanel = "SummerEventPanel/Fader/Body/";

// Fixture for the cases below, used in a fixed order: plant a save and preferences, call `Run`,
// then read back what the process left behind. The readers open their files afresh on each call,
// so they show the state after the latest `Run`. A second `Run` in the same test starts from the
// files of the first.
class SummerEventRunTest : public testing::Test {
 protected:
  void PlantSave(int level) { testsupport::PlantSaveAtLevel(data.Path(), level); }
  // Call this before `Run`. The file holds just the keys given here, so a test that relies on a
  // stored value has to name it.
  void PlantPrefs(const json& prefs) {
    testsupport::WriteText(data.Path() / "prefs.json", prefs.dump());
  }
  /// `flags` after the data directory and remote configuration; `presses` each wait for
  /// their control and come `after` seconds after the one before.
  struct Press {
    // Not explicit on purpose: a press list can then mix bare control names with {name, seconds}
    // pairs.
    Press(const char* control, double wait = 0.4) : name(control), after(wait) {}
    std::string name;
    // Seconds. The default of 0.4 is shorter than the simulated video of 0.5 s, so a press that
    // follows a video passes a longer wait.
    double after;
  };
  // Writes the configuration and the script into the data directory, then runs the game headless
  // to its end. `remote` needs to hold only the keys that differ from `kSummerRemote`.
  testsupport::GameOutput Run(const std::string& flags, const json& remote = json::object(),
                              const std::vector<Press>& presses = {}) {
    json config = kSummerRemote;
    // Merges key by key, and the case's own value wins: {"summer_event_unlock_rw_count": 0} adds
    // that count and leaves the event switched on.
    config.update(remote);
    testsupport::WriteText(data.Path() / "remote.json", config.dump());
    std::string script;
    for (const Press& press : presses) {
      // One JSON object per line. Press("SummerEventButton", 2.0) becomes {"after": 2.000000,
      // "press": "SummerEventButton", "when": "shown"}. The name is pasted in unescaped, so it
      // must hold no quotes or backslashes.
      script += R"({"after": )" + std::to_string(press.after) + R"(, "press": ")" + press.name +
                R"(", "when": "shown"})" + "\n";
    }
    testsupport::WriteText(data.Path() / "script.jsonl", script);
    // Without presses the flag is left out altogether, so a run under the bot gets no input script
    // beside it.
    const std::string input =
        presses.empty() ? "" : " --input-script " + (data.Path() / "script.jsonl").string();
    return testsupport::RunGameProcess("--headless " + flags + input + " --remote-config " +
                                       (data.Path() / "remote.json").string() + " --data-dir " +
                                       data.Path().string());
  }
  // Text that is not JSON gives a discarded value instead of an exception here; the lookup that
  // follows then fails the test. On the returned temporary, a missing key reads as null, which
  // equals none of the expected numbers.
  json Prefs() {
    return json::parse(testsupport::ReadText(data.Path() / "prefs.json"), nullptr, false);
  }
  json Save() {
    return json::parse(testsupport::ReadText(data.Path() / "Saves" / "app_data.dat"), nullptr,
                       false);
  }
  std::vector<json> Events() {
    return testsupport::AnalyticsLines(data.Path() / "analytics.jsonl");
  }
  /// The events of that name, oldest first.
  std::vector<json> All(const std::string& name) {
    std::vector<json> found;
    for (const json& e : Events()) {
      if (e.value("event", "") == name) found.push_back(e);
    }
    return found;
  }
  /// What --dump-ui printed, by element path.
  static std::map<std::string, json> Screen(const std::string& stdoutText) {
    std::map<std::string, json> elements;
    std::istringstream lines(stdoutText);
    std::string line;
    while (std::getline(lines, line)) {
      // Standard output can carry other lines as well. Text that does not parse is no object, and
      // an object without "kind" is no element, so both are passed over. If a path is printed
      // twice, the later line wins.
      const json element = json::parse(line, nullptr, false);
      if (element.is_object() && element.contains("kind")) elements[element["path"]] = element;
    }
    return elements;
  }
  // Counts occurrences, not lines: two on one line make 2. The search resumes one character
  // further on, so overlapping ones count too ("aa" is found twice in "aaa").
  static int Lines(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos;
         at = text.find(fragment, at + 1)) {
      ++n;
    }
    return n;
  }

  // googletest builds a new fixture for each test, so files are shared between the runs of one
  // test but not between tests.
  testsupport::TempDataDirectory data;
};

// ---- the gate, the trial and the force landing -----------------------------------------

TEST_F(SummerEventRunTest, AGateVideoPlaysTheLevelAgainAsAOneLevelTrialThenTheJoinPanelLands) {
  PlantSave(3);
  const auto run = Run("--autoplay --levels 2");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;

  // The gate fires once: its level is played again and shows no gate the second time.
  const std::vector<json> started = All("summer_join_rw_started");
  // ASSERT rather than EXPECT, because the next lines index the first element and must not run on
  // an empty list.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]["params"], json({{"type", "gate"}}));
  EXPECT_EQ(started[0]["level"], 3);
  EXPECT_EQ(All("summer_join_rw_completed").size(), 1u);
  EXPECT_EQ(Lines(run.stderrText, "attribution: tracked smrwvd"), 1);

  // Level 3 runs again in the summer mode, level 4 in the normal mode.
  const std::vector<json> summer = All("SUMMER_MODE_level_started");
  ASSERT_EQ(summer.size(), 1u);
  EXPECT_EQ(summer[0]["level"], 3);
  EXPECT_EQ(All("SUMMER_MODE_level_completed").size(), 1u);
  const std::vector<json> normal = All("CORE_LOOP_level_started");
  // The first normal start is level 3 before its gate sent it into the trial; the second is level
  // 4, after the trial.
  ASSERT_EQ(normal.size(), 2u);
  EXPECT_EQ(normal[1]["level"], 4);

  // The normal start after the trial opens the join panel by itself, once.
  const std::vector<json> forced = All("summer_panel_forced");
  ASSERT_EQ(forced.size(), 1u);
  EXPECT_EQ(forced[0]["level"], 4);

  const json prefs = Prefs();
  EXPECT_EQ(prefs["Summer_Event_Rw_Gate_Shown3"], 1);
  // The gate's video counts towards the unlock like one watched from the panel. One of three is
  // not enough, so the unlocked key below must not even exist.
  EXPECT_EQ(prefs["summer_event_mode_unlock_rw_counter"], 1);
  EXPECT_EQ(prefs["summer_event_mode_gate_triggered"], 0);
  EXPECT_EQ(prefs["summer_event_mode_force_landing"], 0);
  EXPECT_EQ(prefs["summer_event_mode_active"], 0);
  EXPECT_FALSE(prefs.contains("summer_event_mode_unlocked"));
  EXPECT_EQ(prefs["Popup_System_Blocked"], 0);
  // The trial counted on the summer counter alone: set to 1, then one level played.
  EXPECT_EQ(prefs["Level_Played_SUMMER_MODE"], 2);
  EXPECT_EQ(prefs["Level_Played_CORE_LOOP"], 3);
  // The two levels asked for are the trial of level 3 and the normal level 4, so the save stands
  // at 5.
  EXPECT_EQ(Save()["levelNumber"], 5);
}

TEST_F(SummerEventRunTest, PopupsStayHeldUntilOneSecondAfterTheAutomaticPanel) {
  // Where a trial leaves the player: the panel is due to land, popups are held.
  const json landing = {{"summer_event_mode_force_landing", 1},
                        {"summer_event_mode_unlock_rw_counter", 1},
                        {"Popup_System_Blocked", 1}};
  PlantSave(4);
  PlantPrefs(landing);
  // At 60 frames a second this is 4 s, which leaves room for the panel to open and for the second
  // after it to pass.
  const auto full = Run("--frames 240");
  ASSERT_EQ(full.exitCode, 0) << full.stderrText;
  const std::vector<json> forced = All("summer_panel_forced");
  ASSERT_EQ(forced.size(), 1u);
  EXPECT_EQ(Prefs()["Popup_System_Blocked"], 0);
  EXPECT_EQ(Prefs()["summer_event_mode_force_landing"], 0);

  // The same start stopped half a second after the panel opened.
  const double opened = forced[0]["time"];
  // Removed so that the counts below cannot include events of the first run.
  std::filesystem::remove(data.Path() / "analytics.jsonl");
  // The first run cleared both flags, so the landing state has to be planted again.
  PlantPrefs(landing);
  // Rounded up so that the run reaches the half second: a panel opened at 1.0 s gives 1.5 * 60 =
  // 90 frames. That ends inside the one-second hold, provided the panel opens at the same moment
  // as in the first run.
  const int frames = static_cast<int>(std::ceil((opened + 0.5) * 60));
  const auto early = Run("--dump-ui --frames " + std::to_string(frames));
  ASSERT_EQ(early.exitCode, 0) << early.stderrText;
  EXPECT_EQ(All("summer_panel_forced").size(), 1u);
  EXPECT_EQ(Prefs()["Popup_System_Blocked"], 1) << "released 1 s after the panel, not before";
  auto screen = Screen(early.stdoutText);
  EXPECT_TRUE(screen.count(kPanel + "Locked/Counter")) << "the panel is open";
  // The 1 is the planted counter. `screen` is not const because operator[] on a map needs that;
  // for a missing path it yields null, on which value() throws, so the check above gives the
  // clearer message.
  EXPECT_EQ(screen[kPanel + "Locked/Counter"].value("text", ""), "1/3");
}

// ---- the join panel: unlock and the mode switch ----------------------------------------

TEST_F(SummerEventRunTest, TheLastUnlockVideoSwitchesToTheSummerModeAndTheSwitchTurnsItOff) {
  PlantSave(6);
  // Two of three videos are already watched, so a single one completes the unlock.
  PlantPrefs({{"summer_event_mode_unlock_rw_counter", 2}});
  // Open, watch the third video (it closes the panel), open again, switch the mode off.
  const auto run = Run(
      "--dump-ui --frames 400", json::object(),
      {"SummerEventButton", "SummerUnlockButton", {"SummerEventButton", 2.0}, "SummerModeSwitch"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;

  // The panel is opened twice: once for the video, once for the switch.
  EXPECT_EQ(All("summer_join_button_tapped").size(), 2u);
  const std::vector<json> started = All("summer_join_rw_started");
  ASSERT_EQ(started.size(), 1u);
  // The same event reports both ways to a video; "icon" marks the panel, "gate" the gate on the
  // track.
  EXPECT_EQ(started[0]["params"], json({{"type", "icon"}}));
  EXPECT_EQ(All("summer_join_rw_completed").size(), 1u);
  EXPECT_EQ(Lines(run.stderrText, "attribution: tracked smrwvd"), 1);
  EXPECT_EQ(Lines(run.stderrText, "attribution: tracked smunlk"), 1);
  EXPECT_TRUE(All("summer_mode_on").empty()) << "the unlock itself is no tap on the switch";
  EXPECT_EQ(All("summer_mode_off").size(), 1u);

  const json prefs = Prefs();
  EXPECT_EQ(prefs["summer_event_mode_unlocked"], 1);
  EXPECT_EQ(prefs["summer_event_mode_unlock_rw_counter"], 3);
  // The unlock turned the mode on and the last press turned it off again, so 0 here goes with the
  // single "summer_mode_off" above.
  EXPECT_EQ(prefs["summer_event_mode_active"], 0);
  EXPECT_EQ(prefs["Level_Played_SUMMER_MODE"], 1) << "the summer offers start from level 1";
  EXPECT_EQ(Save()["chosenCandleIndex"], 0) << "back to the normal candle";

  auto screen = Screen(run.stdoutText);
  EXPECT_FALSE(screen.count(kPanel + "Locked/SummerUnlockButton"));
  EXPECT_EQ(screen[kPanel + "ModeSwitch/Mode"].value("text", ""), "CLASSIC");
}

TEST_F(SummerEventRunTest, AnUnlockedEventStartsInItsStoredModeWithTheSummerCandle) {
  PlantSave(6);
  PlantPrefs({{"summer_event_mode_unlocked", 1}, {"summer_event_mode_active", 1}});
  const auto run = Run("--autoplay --levels 1");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(All("SUMMER_MODE_level_started").size(), 1u);
  EXPECT_TRUE(All("summer_join_rw_started").empty()) << "no gate once unlocked";
  EXPECT_EQ(Save()["chosenCandleIndex"], 5) << "the free default summer candle";
  // No count was planted, so one finished level gives 1. The gate trial ends on 2 because it first
  // sets the counter to 1.
  EXPECT_EQ(Prefs()["Level_Played_SUMMER_MODE"], 1);
}

TEST_F(SummerEventRunTest, ALockedSummerCandleTappedInTheShopSwitchesToTheSummerMode) {
  PlantSave(6);
  PlantPrefs({{"Level_Played_SUMMER_MODE", 6}});  // the shell's level (4) is reached
  // The 4 in the cell's name is the id that the video event must report below.
  const auto run = Run("--frames 200", json::object(), {"ShopButton", "CandleCell4"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Prefs()["summer_event_mode_active"], 1) << "even while the event is locked";
  const std::vector<json> video = All("rw_shop_item_started_with_id");
  ASSERT_EQ(video.size(), 1u);
  EXPECT_EQ(video[0]["params"]["id"], 4);
}

// ---- bad input ---------------------------------------------------------------------------

struct BadInput {
  // Also becomes the end of the test's name, so it may hold only letters and digits and must be
  // unique.
  const char* name;
  json remote;
  json prefs;
  // A fragment is enough, but it must occur exactly once in the whole error output, so choose one
  // that no other message contains.
  const char* logLine;  // the one line that names the problem
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SummerEventBadInputTest : public SummerEventRunTest,
                                public testing::WithParamInterface<BadInput> {};

// Bad input must not stop the game: the bot still finishes its level and the process exits with 0.
TEST_P(SummerEventBadInputTest, FallsBackWithOneLogLine) {
  PlantSave(3);  // a level whose file places a gate
  PlantPrefs(GetParam().prefs);
  const auto run = Run("--autoplay --levels 1 --dump-ui", GetParam().remote);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Lines(run.stderrText, GetParam().logLine), 1) << run.stderrText;
}

INSTANTIATE_TEST_SUITE_P(Cases, SummerEventBadInputTest,
                         testing::Values(BadInput{"SwitchOfTheWrongType",
                                                  {{"summer_event_mode", "yes"}},
                                                  json::object(),
                                                  "summer_event_mode"},
                                         BadInput{"UnlockCountOfZero",
                                                  {{"summer_event_unlock_rw_count", 0}},
                                                  json::object(),
                                                  "the event unlocks at once"},
                                         BadInput{"UnknownStoredTheme",
                                                  json::object(),
                                                  {{"ActiveTheme", "autumn_theme"}},
                                                  "names no theme"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SummerEventRunTest, WithTheSwitchOfTheWrongTypeTheEventStaysOffAndItsGateAway) {
  PlantSave(3);
  const auto run = Run("--autoplay --levels 1 --dump-ui", {{"summer_event_mode", "yes"}});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(All("summer_join_rw_started").empty());
  EXPECT_FALSE(Screen(run.stdoutText).count("PreLevelMenu/SummerEventButton"));
  // Searched as raw text, so any key of the event is caught without listing them. Both spellings
  // are needed, as the gate's key is written with capitals.
  const std::string prefs = testsupport::ReadText(data.Path() / "prefs.json");
  EXPECT_EQ(prefs.find("summer_event"), std::string::npos) << prefs;
  EXPECT_EQ(prefs.find("Summer_Event"), std::string::npos) << prefs;
}

TEST_F(SummerEventRunTest, AnUnlockCountOfZeroUnlocksAtOnceInTheSummerMode) {
  PlantSave(3);
  // With no videos required, the counter has reached its goal before the level starts, so the
  // single level runs in the summer mode from the outset.
  const auto run = Run("--autoplay --levels 1", {{"summer_event_unlock_rw_count", 0}});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Prefs()["summer_event_mode_unlocked"], 1);
  EXPECT_EQ(All("SUMMER_MODE_level_started").size(), 1u);
}

// ---- themes ----------------------------------------------------------------------------

TEST_F(SummerEventRunTest, TheThemeFlagStoresItsThemeAndTheAdminSwitchMovesToTheNext) {
  const auto run = Run("--theme christmas_theme --dump-ui --frames 300",
                       {{"admin_mode", true}, {"summer_event_mode", false}},
                       {"AdminButton", "AdminThemeButton"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  // One press moves on from the theme the flag stored, so this value depends on both steps: the
  // flag being accepted and the switch advancing by one.
  EXPECT_EQ(Prefs()["ActiveTheme"], "valentines_theme");
  auto screen = Screen(run.stdoutText);
  EXPECT_EQ(screen["AdminPanel/Card/Theme/AdminThemeButton/Caption"].value("text", ""),
            "VALENTINES");
}

TEST_F(SummerEventRunTest, AnUnknownStoredThemeShowsTheNormalThemeAndKeepsTheText) {
  PlantPrefs({{"ActiveTheme", "autumn_theme"}});
  // Opens the admin panel only to read the caption; pressing the theme button as well would store
  // another theme and spoil the last check.
  const auto run = Run("--dump-ui --frames 200", {{"admin_mode", true}}, {"AdminButton"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  auto screen = Screen(run.stdoutText);
  EXPECT_EQ(screen["AdminPanel/Card/Theme/AdminThemeButton/Caption"].value("text", ""), "NORMAL");
  EXPECT_EQ(Prefs()["ActiveTheme"], "autumn_theme") << "nothing of the player's is overwritten";
}

TEST_F(SummerEventRunTest, AThemeFlagThatNamesNoThemeIsRefused) {
  // The same unknown name is tolerated in the preferences, but on the command line it ends the
  // process with code 2 and a message that names the flag.
  const auto run = Run("--theme autumn_theme --frames 10");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("--theme"), std::string::npos) << run.stderrText;
}

}  // namespace
