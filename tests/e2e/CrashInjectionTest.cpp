// The real executable killed with SIGKILL again and again while the bot plays, on one data
// directory: at moments spread over the run, and at the very open, write, fsync or rename
// of a file (a small library loaded into the game kills it there). After every kill the player's
// files must read, the level and the money (with the stores it bought) must never go down, nothing
// may have been set aside as damaged, and the next start must clean what a cut-off write left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/GameSettings.h"
#include "flow/GameBoot.h"
#include "persistence/SaveData.h"
#include "platform/json/JsonRecord.h"
#include "support/TempDataDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testsupport::FilesStartingWith;
using testsupport::ReadText;

constexpr int kKills = 50;

// The game, fast and short: no loading screen to wait out, a low wall, a quick level end,
// quick videos.
const char* const kCrashRemote =
    R"({"android_loading_duration":0,"level_end_wall_generation_count":20,)"
    R"("level_end_duration_before_money_raise":0.1,"level_end_raise_duration":0.5,)"
    R"("level_end_high_score_wait_duration":0.1,"lose_it_button_delay":0.1,)"
    R"("level_end_offer_fill_duration":0.1,"sim_ad_ready_delay":0.1,"sim_ad_duration":0.2})";

// The game's data with only the first (shortest) level, so every level of the test is short.
fs::path ShortGame(const fs::path& folder) {
  const fs::path shipped = GameBoot::DefaultAssetDir();
  fs::create_directories(folder / "levels");
  fs::copy(shipped / "tuning", folder / "tuning", fs::copy_options::recursive);
  fs::copy(shipped / "levels" / "level_01.json", folder / "levels" / "level_01.json");
  return folder;
}

// `levels`: a run killed at a moment plays far more levels than it can reach by then, so
// it is still running when the kill comes, however fast the build.
std::vector<std::string> GameArgs(const fs::path& data, const fs::path& assets, int levels = 2) {
  const char* exe = std::getenv("CANDLES_EXE");
  return {exe ? exe : "candles",
          "--headless",
          "--autoplay",
          "--levels",
          std::to_string(levels),
          "--dt",
          "0.1",
          "--log-level",
          "error",
          "--data-dir",
          data.string(),
          "--assets",
          assets.string()};
}

// Starts `args` with `env` added to this process's environment, stdout and stderr thrown
// away; the child's pid.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

// Waits for `pid` at most `seconds`, then kills it; true when SIGKILL ended it.
bool EndedByKill(pid_t pid, double seconds, bool killAtEnd) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return killAtEnd;
}

std::vector<std::string> Leftovers(const fs::path& data) {
  std::vector<std::string> names;
  for (const auto& [folder, base] :
       {std::pair{data / "Saves", "app_data.dat.tmp-"}, std::pair{data, "prefs.json.tmp-"}}) {
    for (const fs::path& p : FilesStartingWith(folder, base)) names.push_back(p.string());
  }
  return names;
}

std::uintmax_t Size(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

struct Progress {
  int level = 1;
  long long worth = 0;  // money plus what the bought stores cost
};

TEST(CrashInjectionTest, KilledAtAnyMomentThePlayerLosesNothing) {
  testsupport::TempDataDirectory data;
  testsupport::WriteText(data.Path() / "remote_config.json", kCrashRemote);
  const fs::path assets = ShortGame(data.Path() / "game");
  const std::vector<int> prices =
      GameSettings::LoadFromFile(assets / "tuning" / "game_settings.json").storePrices;
  const char* killer = KILL_AT_CALL_LIBRARY;  // tests/support/KillAtCall.cpp

  // The file calls of a save (open, write, fsync, rename, fsync of the folder) and of the
  // analytics (open, write), counted through the first level of a run or so.
  const char* const calls[] = {"rename", "fsync", "open", "write"};
  const int spans[] = {4, 8, 10, 10};

  Progress best;
  int kills = 0, midCall = 0, leftoversSeen = 0, started = 0;
  std::vector<std::string> leftovers;
  for (int i = 0; i < kKills; ++i) {
    SCOPED_TRACE("kill " + std::to_string(i));
    // Spread over a run (golden-ratio steps), so no two kills fall alike.
    const double spread = std::fmod(0.5 + i * 0.6180339887, 1.0);
    // Leak checks need the process to end on its own; the library sits before the runtime.
    std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"};
    double wait = 0.15 + 1.35 * spread;
    const bool atCall = i % 2 == 1;
    if (atCall) {
      const int which = (i / 2) % 4;
      env.push_back(std::string("CANDLES_KILL_AT=") + calls[which] + ":" +
                    std::to_string(1 + int(spread * spans[which])));
      env.push_back(std::string("LD_PRELOAD=") + killer);
      wait = 30;  // until the call, which comes well within that
    }
    const auto eventsBefore = Size(data.Path() / "analytics.jsonl");
    const pid_t pid = Spawn(GameArgs(data.Path(), assets, atCall ? 2 : 1000), env);
    ASSERT_GT(pid, 0);
    const bool killed = EndedByKill(pid, wait, /*killAtEnd=*/!atCall);
    kills += killed;
    midCall += killed && atCall;

    // Whatever was cut off, the next start cleans it. A run that sent an event has started
    // its level, long after it loaded the save and the preferences.
    if (Size(data.Path() / "analytics.jsonl") > eventsBefore) {
      ++started;
      const std::vector<std::string> now = Leftovers(data.Path());
      for (const std::string& old : leftovers) {
        EXPECT_EQ(std::count(now.begin(), now.end(), old), 0) << old << " was not cleaned";
      }
    }
    leftovers = Leftovers(data.Path());
    leftoversSeen += int(leftovers.size());

    EXPECT_TRUE(FilesStartingWith(data.Path() / "Saves", "app_data.dat.bad-").empty());
    EXPECT_TRUE(FilesStartingWith(data.Path(), "prefs.json.bad-").empty());
    const fs::path prefs = data.Path() / "prefs.json";
    if (fs::exists(prefs)) {
      std::string error;
      EXPECT_TRUE(engine::ParseJson(ReadText(prefs), &error).is_object()) << error;
    }
    const fs::path file = data.Path() / "Saves" / "app_data.dat";
    if (!fs::exists(file)) continue;  // killed before the first save
    std::string error;
    const nlohmann::json json = engine::ParseJson(ReadText(file), &error);
    ASSERT_TRUE(json.is_object()) << error;
    SaveData save;
    engine::JsonReader reader(json, "save file");
    EXPECT_EQ(save.ReadFrom(reader), 0);
    Progress now{save.levelNumber, save.coin};
    for (int store : save.storesBought) {
      if (store >= 0 && store < int(prices.size())) now.worth += prices[size_t(store)];
    }
    EXPECT_GE(now.level, best.level) << "the level went down";
    EXPECT_GE(now.worth, best.worth) << "money and stores went down";
    best = now;
  }
  std::cout << kills << " kills (" << midCall << " at a file call), " << leftoversSeen
            << " cut-off writes left behind, " << started << " runs started their level, level "
            << best.level << " reached\n";
  EXPECT_GE(kills, kKills * 9 / 10);

  // And the player plays on: the next level completes and nothing is left behind.
  std::vector<std::string> args = GameArgs(data.Path(), assets);
  args[4] = "1";  // --levels 1
  const pid_t pid = Spawn(args, {});
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Leftovers(data.Path()).empty());
  SaveData last;
  const nlohmann::json json =
      nlohmann::json::parse(ReadText(data.Path() / "Saves" / "app_data.dat"));
  engine::JsonReader reader(json, "save file");
  last.ReadFrom(reader);
  EXPECT_EQ(last.levelNumber, best.level + 1);
}

}  // namespace
