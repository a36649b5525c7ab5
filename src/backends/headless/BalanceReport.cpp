/*
 * Plays each usable level with several seeds, one child process per run, and turns the results
 * into two report files. Run queues a Job per level and seed and keeps up to `jobs` children going
 * through Launch. A child plays its run in RunChild and sends one JSON line down its pipe. The
 * parent gathers that text with poll and read, and at the pipe's end Collect makes a result of it.
 * The runs are then sorted by seed and handed to BalanceReportPage, whose output is written last.
 */
#include "backends/headless/BalanceReport.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "backends/headless/BalanceReportPage.h"
#include "backends/headless/BalanceRun.h"
#include "candles/CandleTrackObjects.h"
#include "candles/StationTrackObjects.h"
#include "flow/GameBoot.h"
#include "persistence/LevelTemplateData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/Log.h"
#include "platform/files/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

struct Job {
  int level = 0;
  unsigned long long seed = 0;
  pid_t pid = -1;
  int out = -1;  // read end of the child's pipe
  std::string text;
};

// In the child: one run, its JSON line down the pipe, and out without the parent's exit
// handlers (the parent's buffers and files are its own).
[[noreturn]] void RunChild(const BalanceReportConfig& config, const fs::path& scratch, Job& job,
                           int pipeWrite) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  // The run's data directory is thrown away: syncing its files would only cost time.
  engine::SetSyncedWrites(false);
  const fs::path data =
      scratch / ("level" + std::to_string(job.level) + "-seed" + std::to_string(job.seed));
  BalanceRunResult result = BalanceRun::Play(config.assetDir, data, job.level, job.seed);
  const std::string line = result.ToJson().dump() + "\n";
  size_t written = 0;
  // A pipe may take just part of the line, so the loop carries on from what was written. If a
  // write fails, the parent gets a cut line, which Collect reports as an error.
  while (written < line.size()) {
    const ssize_t n = ::write(pipeWrite, line.data() + written, line.size() - written);
    if (n <= 0) break;
    written += size_t(n);
  }
  ::close(pipeWrite);
  // The pipe is already closed, but the parent's waitpid still waits for this clean-up, so the
  // child is gone before Run removes the scratch folder.
  std::error_code ec;
  fs::remove_all(data, ec);
  std::_Exit(0);
}

bool Launch(const BalanceReportConfig& config, const fs::path& scratch, Job& job) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  // Text still in the stdio buffers would be copied into the child by the fork and could come out
  // twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) {
    ::close(fds[0]);
    RunChild(config, scratch, job, fds[1]);
  }
  ::close(fds[1]);
  // The parent's write end is closed by now, before any later fork can copy it. That lets read
  // return 0 as soon as this child closes its end or dies.
  job.pid = pid;
  job.out = fds[0];
  return true;
}

// After the child closed its pipe (it is done): its result, or what went wrong.
BalanceRunResult Collect(Job& job) {
  ::close(job.out);
  int status = 0;
  ::waitpid(job.pid, &status, 0);
  // With exceptions off, empty or broken text gives a value that is not an object, so it falls
  // through to the failed result. That one keeps the job's level and seed, which Run needs to file
  // it.
  const nlohmann::json json = nlohmann::json::parse(job.text, nullptr, false);
  if (json.is_object()) return BalanceRunResult::FromJson(json);
  BalanceRunResult failed;
  failed.level = job.level;
  failed.seed = job.seed;
  failed.result = "error";
  failed.error = WIFSIGNALED(status)
                     ? "the run's process died of signal " + std::to_string(WTERMSIG(status))
                     : "the run's process gave no result (exit status " +
                           std::to_string(WEXITSTATUS(status)) + ")";
  return failed;
}

void Progress(size_t done, size_t total, size_t running, double seconds) {
  std::fprintf(stderr, "\rbalance report: %zu/%zu runs done, %zu running, %.1f s   ", done, total,
               running, seconds);
  std::fflush(stderr);
}

}  // namespace

int BalanceReport::Run(const BalanceReportConfig& given) {
  BalanceReportConfig config = given;
  if (config.assetDir.empty()) config.assetDir = GameBoot::DefaultAssetDir();
  // hardware_concurrency may return 0 when it cannot tell. The main loop needs at least one job at
  // a time: with no child to watch, poll would wait forever.
  if (config.jobs <= 0) config.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  if (config.seeds < 1) config.seeds = 1;

  // The levels as the game loads them: the level files in order, the unusable ones left out.
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();
  RegisterStationTrackObjects();
  std::vector<BalanceLevel> levels;
  std::vector<std::string> problems;
  for (const fs::path& file : ListLevelFiles(config.assetDir / "levels")) {
    if (file.filename() == "level_sequence.json") continue;
    if (auto level = LevelTemplateData::Load(file, problems)) {
      // An unusable file takes no number: if the second of three files fails to load, the third
      // becomes level 2.
      levels.push_back({int(levels.size()) + 1, file.filename().string(), level->name, {}});
    }
  }
  if (levels.empty()) {
    std::fprintf(stderr, "candles: no playable level in %s\n",
                 (config.assetDir / "levels").c_str());
    return 2;
  }
  std::error_code ec;
  fs::create_directories(config.dir, ec);
  if (!fs::is_directory(config.dir)) {
    std::fprintf(stderr, "candles: cannot make the report folder %s\n", config.dir.c_str());
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "candles-balance-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::fprintf(stderr, "candles: cannot make a scratch folder in %s\n",
                 fs::temp_directory_path().c_str());
    return 2;
  }
  const fs::path scratch = pattern;

  std::vector<Job> queue;
  for (const BalanceLevel& level : levels) {
    for (int s = 1; s <= config.seeds; ++s) {
      Job job;
      job.level = level.level;
      job.seed = static_cast<unsigned long long>(s);
      queue.push_back(job);
    }
  }
  const auto started = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  std::vector<Job> running;
  size_t next = 0;
  size_t done = 0;
  Progress(done, queue.size(), 0, 0);
  while (done < queue.size()) {
    while (next < queue.size() && running.size() < size_t(config.jobs)) {
      Job job = queue[next++];
      if (!Launch(config, scratch, job)) {
        std::fprintf(stderr, "\ncandles: cannot start a process for the report\n");
        fs::remove_all(scratch, ec);
        return 2;
      }
      running.push_back(job);
    }
    // Read whatever the children wrote; a pipe at its end is a finished run.
    std::vector<pollfd> polled;
    for (const Job& job : running) polled.push_back({job.out, POLLIN, 0});
    if (::poll(polled.data(), nfds_t(polled.size()), -1) < 0) continue;
    // Goes backwards because erase shifts the later entries down; those have been handled already,
    // so polled[i] and running[i] still mean the same child.
    for (size_t i = running.size(); i-- > 0;) {
      if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(running[i].out, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // One read per round takes up to 4096 bytes; a longer line is pieced together over several
      // rounds, and the end of the pipe shows as a read of 0.
      if (n > 0) {
        running[i].text.append(buffer, size_t(n));
        continue;
      }
      const BalanceRunResult result = Collect(running[i]);
      running.erase(running.begin() + std::ptrdiff_t(i));
      // Levels are numbered from 1 in the order of `levels`, so level 3 sits at index 2.
      levels[size_t(result.level - 1)].runs.push_back(result);
      ++done;
      Progress(done, queue.size(), running.size(), elapsed());
    }
  }
  std::fputc('\n', stderr);
  fs::remove_all(scratch, ec);

  // Runs arrive in the order they finish, which varies with timing; sorting by seed keeps the
  // report's order stable.
  for (BalanceLevel& level : levels) {
    std::sort(level.runs.begin(), level.runs.end(),
              [](const auto& a, const auto& b) { return a.seed < b.seed; });
  }
  const nlohmann::ordered_json report = BalanceReportPage::Json(levels, config.seeds);
  const engine::FileResult json =
      engine::WriteFileAtomically(config.dir / "report.json", report.dump(2) + "\n");
  const engine::FileResult html =
      engine::WriteFileAtomically(config.dir / "report.html", BalanceReportPage::Html(levels));
  if (!json || !html) {
    std::fprintf(stderr, "candles: %s\n", (!json ? json.error : html.error).c_str());
    return 1;
  }
  std::fprintf(stderr, "balance report: %zu runs in %.1f s, written to %s\n", queue.size(),
               elapsed(), config.dir.c_str());
  return 0;
}
