// The real executable, headless, on a fresh data directory: start, run to the finish, and
// check what a player keeps (the save file) and what the publisher sees (analytics).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

// A run that never gave an exit code keeps -1, so a check for 0 or 2 fails on it. stdoutText holds
// stderr as well when the run was asked for it.
struct RunOutput {
  int exitCode = -1;
  std::string stdoutText;
};

// Runs the game through the shell and waits until it has ended. `args` is pasted in as it stands,
// so spaces split it into separate flags and the paths in it must hold none.
RunOutput RunGame(const std::string& args, bool withStderr = false) {
  const char* exe = std::getenv("CANDLES_EXE");
  EXPECT_NE(exe, nullptr) << "CANDLES_EXE names the game executable (set by CTest)";
  RunOutput out;
  if (!exe) return out;
  // Merging stderr into the pipe lets a test search the game's messages in stdoutText; otherwise
  // they are dropped, and the text holds only what the game printed to stdout.
  std::string command = std::string(exe) + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  // Reads until the pipe closes, which also keeps the game from blocking on a full pipe. Just the
  // `n` bytes read are appended, as the last block is usually shorter than the buffer.
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    out.stdoutText.append(buffer.data(), n);
  int status = pclose(pipe);
  // pclose returns a wait status, not the exit code itself; a process that did not exit normally
  // has no code to take out of it and counts as -1.
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// Keeps the last line that starts with a brace, so log lines and earlier summaries are passed
// over. Parsing without exceptions turns a missing or broken summary into a value that is not an
// object, which the callers can assert on.
nlohmann::json LastJsonLine(const std::string& text) {
  std::istringstream lines(text);
  std::string line, last;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '{') last = line;
  }
  return nlohmann::json::parse(last, nullptr, false);
}

using testsupport::AnalyticsLines;
using testsupport::FindEvent;

// Compares three records of the same run with each other: the summary on stdout, the save file and
// the analytics. The summary and the save name the next level, 2, while the events name the level
// that was played, 1.
TEST(HeadlessRunTest, AutoplayFinishesTheFirstLevelAndSavesTheNext) {
  testsupport::TempDataDirectory data;
  const std::string dir = data.Path().string();
  RunOutput run = RunGame("--headless --autoplay --until card --data-dir " + dir);
  ASSERT_EQ(run.exitCode, 0) << run.stdoutText;

  nlohmann::json summary = LastJsonLine(run.stdoutText);
  ASSERT_TRUE(summary.is_object()) << run.stdoutText;
  EXPECT_EQ(summary["level"], 2);
  EXPECT_EQ(summary["stop"], "card");
  EXPECT_GT(summary["frames"].get<int>(), 0);

  nlohmann::json save = nlohmann::json::parse(
      testsupport::ReadText(data.Path() / "Saves" / "app_data.dat"), nullptr, false);
  ASSERT_TRUE(save.is_object());
  EXPECT_EQ(save["levelNumber"], 2);
  EXPECT_EQ(save["lastPlayedUniqueLevel"], 1);
  EXPECT_EQ(save["coin"], summary["money"]);
  // Position 0 means that the path starts with the directory given, so the save went there and not
  // to some default folder.
  EXPECT_EQ(summary["savePath"].get<std::string>().find(dir), 0u);

  std::vector<nlohmann::json> events = AnalyticsLines(data.Path() / "analytics.jsonl");
  // The game's own count must match the lines in the file, so an event that was counted but not
  // written, or the reverse, shows up here.
  EXPECT_EQ(events.size(), summary["analyticsEvents"].get<size_t>());
  const nlohmann::json* started = FindEvent(events, "level_started");
  ASSERT_NE(started, nullptr);
  EXPECT_EQ((*started)["level"], 1);
  const nlohmann::json* modeStarted = FindEvent(events, "CORE_LOOP_level_started");
  ASSERT_NE(modeStarted, nullptr);
  EXPECT_EQ((*modeStarted)["level"], 1);
  const nlohmann::json* completed = FindEvent(events, "level_completed");
  ASSERT_NE(completed, nullptr);
  EXPECT_EQ((*completed)["level"], 1);
  EXPECT_TRUE((*completed)["params"]["score"].is_number_integer());
  EXPECT_EQ(FindEvent(events, "level_failed"), nullptr);
}

TEST(HeadlessRunTest, AutoplayPushesAChainOfCandlesToTheFinishAndSellsIt) {
  testsupport::TempDataDirectory data;
  RunOutput run = RunGame("--headless --autoplay --until card --data-dir " + data.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.stdoutText;
  nlohmann::json summary = LastJsonLine(run.stdoutText);
  ASSERT_TRUE(summary.is_object()) << run.stdoutText;
  // Level 1 lays out 36 candles past the starting one; the bot takes most of them.
  const int chain = summary["chain"].get<int>();
  // The lower bound leaves the bot room to miss some candles; the upper bound below is exact, 36
  // laid out plus the starting one.
  EXPECT_GE(chain, 25) << run.stdoutText;
  EXPECT_LE(chain, 37);
  // Plain candles are worth 1 each, and the tag shows the sum.
  EXPECT_DOUBLE_EQ(summary["price"].get<double>(), chain);
  EXPECT_EQ(summary["priceTag"], std::to_string(chain) + " $");
  // No store is bought yet, so the earnings are the chain's price.
  EXPECT_EQ(summary["money"], chain);
}

// A slow phone's frames: up to the third of a second the clock allows. A long frame once
// carried the chain over the finish line untouched, and the runner ran on forever.
TEST(HeadlessRunTest, LongFramesStillReachTheFinish) {
  // Each frame length gets its own data directory, so both runs start from level 1 and both must
  // end with level 2 in the summary.
  for (const char* dt : {"0.22", "0.3333"}) {
    testsupport::TempDataDirectory data;
    // The time limit makes a runner that never finishes end the run with another stop reason, so
    // the test fails on the checks below and does not hang.
    RunOutput run = RunGame("--headless --autoplay --until card --max-seconds 60 --dt " +
                            std::string(dt) + " --data-dir " + data.Path().string());
    const nlohmann::json summary = LastJsonLine(run.stdoutText);
    ASSERT_TRUE(summary.is_object()) << dt << ": " << run.stdoutText;
    EXPECT_EQ(summary["level"], 2) << dt << " s frames: the level never ended";
    EXPECT_EQ(summary["stop"], "card") << dt;
  }
}

// There is no --autoplay here: the script only starts the level and leaves the street. The chain
// must stay under 25, the least the bot has to collect in the test above, so the two tests
// together show that steering matters.
TEST(HeadlessRunTest, WithoutSteeringTheChainTakesOnlyTheMiddleLane) {
  testsupport::TempDataDirectory data;
  testsupport::WriteText(data.Path() / "script.jsonl",
                         "{\"t\": 5, \"press\": \"StartButton\"}\n"
                         "{\"t\": 20, \"press\": \"BusinessPassedButton\"}\n");
  RunOutput run =
      RunGame("--headless --until card --input-script " + (data.Path() / "script.jsonl").string() +
              " --data-dir " + data.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.stdoutText;
  nlohmann::json summary = LastJsonLine(run.stdoutText);
  const int chain = summary["chain"].get<int>();
  EXPECT_GT(chain, 1);
  EXPECT_LT(chain, 25);
  EXPECT_EQ(summary["priceTag"], std::to_string(chain) + " $");
}

// Both runs share one directory and nothing is planted between them. The first leaves level 2 in
// the save; the second plays it and reports 3. Had it ignored the save, it would report 2 again.
TEST(HeadlessRunTest, ASecondLaunchResumesWhereTheSaveFileSays) {
  testsupport::TempDataDirectory data;
  const std::string dir = data.Path().string();
  ASSERT_EQ(RunGame("--headless --autoplay --until card --data-dir " + dir).exitCode, 0);
  RunOutput second = RunGame("--headless --autoplay --until card --data-dir " + dir);
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_EQ(LastJsonLine(second.stdoutText)["level"], 3);
}

// The press at 0.5 s comes while the loading screen is still up, so the one at 5 s has to start
// the level. An early press must neither end the run nor hold up the later lines.
TEST(HeadlessRunTest, ScriptedStartWithoutSteeringStillReachesTheFinish) {
  testsupport::TempDataDirectory data;
  testsupport::WriteText(data.Path() / "script.jsonl",
                         "# the first load shows the loading screen for 4 s\n"
                         "{\"t\": 0.5, \"press\": \"StartButton\"}\n"
                         "{\"t\": 5, \"press\": \"StartButton\"}\n"
                         "{\"t\": 20, \"press\": \"BusinessPassedButton\"}\n");
  RunOutput run =
      RunGame("--headless --until card --input-script " + (data.Path() / "script.jsonl").string() +
              " --data-dir " + data.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.stdoutText;
  EXPECT_EQ(LastJsonLine(run.stdoutText)["level"], 2);
}

// The data directory is the path of a plain file, so no folder or file can be made below it. This
// fails for every user, while a folder without write permission would not stop root.
TEST(HeadlessRunTest, AnUnwritableDataDirectoryIsReportedOnceAndTheGamePlaysOn) {
  testsupport::TempDataDirectory data;
  const auto notAFolder = data.Path() / "file";
  testsupport::WriteText(notAFolder, "x");
  RunOutput run = RunGame("--headless --autoplay --until card --data-dir " + notAFolder.string(),
                          /*withStderr=*/true);
  EXPECT_EQ(run.exitCode, 0);
  size_t errors = 0;
  // Each search starts one character past the last match, so the same message is not counted
  // twice.
  for (size_t at = run.stdoutText.find("[error]"); at != std::string::npos;
       at = run.stdoutText.find("[error]", at + 1)) {
    ++errors;
  }
  EXPECT_EQ(errors, 1u) << run.stdoutText;
  EXPECT_EQ(LastJsonLine(run.stdoutText)["level"], 2) << "the level still advances in memory";
}

// 1e400 is valid JSON but beyond the largest double, about 1.8e308, so the parser refuses it. All
// three files are planted with it, and a run of 30 frames is enough to load them.
TEST(HeadlessRunTest, NumbersBeyondDoubleRangeInThePlayersFilesNeverStopTheGameFromStarting) {
  testsupport::TempDataDirectory data;
  const std::string save = R"({"coin":1e400,"levelNumber":3})";
  testsupport::WriteText(data.Path() / "Saves" / "app_data.dat", save);
  testsupport::WriteText(data.Path() / "prefs.json", R"({"a":1e400})");
  testsupport::WriteText(data.Path() / "remote_config.json", R"({"playerSpeed":1e400})");
  RunOutput run = RunGame("--headless --frames 30 --data-dir " + data.Path().string(), true);
  ASSERT_EQ(run.exitCode, 0) << run.stdoutText;
  EXPECT_NE(run.stdoutText.find("number overflow"), std::string::npos) << run.stdoutText;
  const auto kept = testsupport::FilesStartingWith(data.Path() / "Saves", "app_data.dat.bad-");
  ASSERT_EQ(kept.size(), 1u);
  // The file set aside must hold the player's text unchanged, so nothing of the record is lost
  // when the game starts afresh.
  EXPECT_EQ(testsupport::ReadText(kept[0]), save);
  EXPECT_EQ(testsupport::FilesStartingWith(data.Path(), "prefs.json.bad-").size(), 1u);
}

TEST(HeadlessRunTest, BadCommandLinesFailClearly) {
  testsupport::TempDataDirectory data;
  const std::string dir = " --data-dir " + data.Path().string();
  const std::string folder = data.Path().string();
  struct Case {
    std::string args;
    const char* says;
  };
  const Case cases[] = {
      {"--no-such-flag", "unknown flag --no-such-flag"},
      {"--dt", "bad value for --dt"},  // takes the next flag for its value
      {"--dt zero", "bad value for --dt"},
      {"--dt 1e-30", "bad value for --dt"},  // a run that could never end
      {"--until never", "bad value for --until"},
      {"--headless=1", "--headless takes no value"},
      {"--headless --input-script /no/such/file", "No such file or directory"},
      {"--headless --input-script " + folder, "is a folder, not a file"},
      {"--headless --remote-config /no/such/file", "No such file or directory"},
      {"--headless --remote-config " + folder, "is a folder, not a file"},
      {"--headless --frames 10 --assets /no/such/folder", "does not exist"},
  };
  // The case's flags stand between --max-seconds and --data-dir, which is why a bare --dt swallows
  // --data-dir as its value. The time limit ends a run whose bad flag was wrongly accepted.
  for (const Case& c : cases) {
    const RunOutput run = RunGame("--max-seconds 30 " + c.args + dir, /*withStderr=*/true);
    // Exit code 2 tells a refused command line from a finished run, 0, and from one that did not
    // exit normally, -1.
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.stdoutText.find(c.says), std::string::npos) << c.args << ": " << run.stdoutText;
  }
  EXPECT_EQ(RunGame("--help").exitCode, 0);
  EXPECT_NE(RunGame("--version").stdoutText.find("candles "), std::string::npos);
}

// bonus_config is a string that holds JSON of its own, hence the escaped quotes. Its two costs and
// two values must become two rows of bonusTable, and playerSpeed must arrive as
// initialPlayerSpeed.
TEST(HeadlessRunTest, PrintSettingsShowsRemoteOverrides) {
  testsupport::TempDataDirectory data;
  testsupport::WriteText(
      data.Path() / "remote.json",
      R"({"playerSpeed": 31.5, "bonus_config": "{\"count\":2,\"costs\":[0,50],\"values\":[1,1.5]}"})");
  RunOutput run =
      RunGame("--print-settings --remote-config " + (data.Path() / "remote.json").string());
  ASSERT_EQ(run.exitCode, 0);
  nlohmann::json settings = nlohmann::json::parse(run.stdoutText, nullptr, false);
  ASSERT_TRUE(settings.is_object()) << run.stdoutText;
  EXPECT_FLOAT_EQ(settings["initialPlayerSpeed"].get<float>(), 31.5f);
  EXPECT_EQ(settings["bonusTable"].size(), 2u);
  // The remote file does not name this setting, so it shows that a value without an override stays
  // as it was.
  EXPECT_EQ(settings["levelEndWallGenerationCount"], 1000);
}

}  // namespace
