// The game as a player starts it: the `candles` executable in a process of its own, timed
// from just before the exec. Start-up to the end of the first headless frame, and a whole
// level played by the bot (start-up and exit included) as a multiple of real time. The data
// directory is fresh for every run, on a RAM disk where there is one: a save's sync to a
// real disk takes milliseconds that are the disk's, not the game's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path ScratchRoot() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// A data directory whose save starts the game at `level` (1: a first start, no save).
fs::path ProcessDataDirectory(int level) {
  std::string pattern = (ScratchRoot() / "candles-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const fs::path dir = pattern;
  if (level > 1) {
    fs::create_directories(dir / "Saves");
    std::ofstream(dir / "Saves" / "app_data.dat")
        << "{\"levelNumber\":" << level << ",\"lastPlayedUniqueLevel\":" << level << "}";
  }
  return dir;
}

struct Launched {
  Clock::time_point spawned;
  Clock::time_point ended;
  std::string out;
  int status = -1;
};

Launched RunGame(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string exe = CANDLES_EXE_PATH;
  argv.push_back(exe.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  Launched run;
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  run.spawned = Clock::now();
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return run;
  }
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, size_t(n));
  close(fds[0]);
  waitpid(pid, &run.status, 0);
  run.ended = Clock::now();
  return run;
}

nlohmann::json LastLineWith(const std::string& text, const char* key) {
  std::istringstream lines(text);
  nlohmann::json found;
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_object() && json.contains(key)) found = json;
  }
  return found;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_HeadlessStartupToFirstFrame(benchmark::State& state) {
  double toFrame = 0, inMain = 0;
  for (auto _ : state) {
    const fs::path data = ProcessDataDirectory(1);
    const Launched run = RunGame({"--headless", "--frames", "1", "--frame-stats", "--data-dir",
                                  data.string(), "--log-level", "error"});
    const nlohmann::json stats = LastLineWith(run.out, "firstFrameEndNs");
    if (!stats.is_object()) {
      state.SkipWithError("the game printed no frame stats");
      break;
    }
    const auto firstFrame =
        Clock::time_point(std::chrono::nanoseconds(stats["firstFrameEndNs"].get<int64_t>()));
    toFrame += Seconds(firstFrame - run.spawned);
    inMain += stats["startupMs"].get<double>() / 1000;
    state.SetIterationTime(Seconds(firstFrame - run.spawned));
    fs::remove_all(data);
  }
  const double n = double(state.iterations());
  state.counters["exec_to_first_frame_ms"] = 1000 * toFrame / n;
  state.counters["main_to_first_frame_ms"] = 1000 * inMain / n;
}
BENCHMARK(BM_HeadlessStartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LevelByTheBotInOneProcess(benchmark::State& state) {
  const int level = int(state.range(0));
  double wall = 0, simulated = 0;
  for (auto _ : state) {
    const fs::path data = ProcessDataDirectory(level);
    const Launched run = RunGame({"--headless", "--autoplay", "--until", "card", "--data-dir",
                                  data.string(), "--log-level", "error"});
    const nlohmann::json summary = LastLineWith(run.out, "simulatedSeconds");
    if (!summary.is_object() || summary["stop"] != "card") {
      state.SkipWithError("the bot did not reach the card");
      break;
    }
    wall += Seconds(run.ended - run.spawned);
    simulated += summary["simulatedSeconds"].get<double>();
    state.SetIterationTime(Seconds(run.ended - run.spawned));
    fs::remove_all(data);
  }
  state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
  state.counters["simulated_s"] = simulated / double(state.iterations());
}
// Level 20 is the longest; level 1 the first start of a fresh install.
BENCHMARK(BM_LevelByTheBotInOneProcess)
    ->Arg(20)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
