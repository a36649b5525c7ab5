/*
 * Steps the current world frame by frame until a frame count, a time limit or a level event ends
 * the run, then returns the outcome as JSON text. Hub events set flags in a StopWatch, and after
 * each step the loop in Run compares those flags and the session's level-end card with the
 * requested stop. Summary reads the save data, the chain and the price as they stand when it is
 * called, so its place in the loop decides what it reports. FrameStats works on the frame times
 * the loop has gathered, once the loop is over.
 */
#include "backends/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "candles/CollectableCandle.h"
#include "candles/PriceManager.h"
#include "core/EventManager.h"
#include "core/publisher/Kestrine.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "persistence/SaveSystemManager.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Text3D.h"

namespace {

// Listens to the hub for the stop conditions that are events.
struct StopWatch {
  // Both flags stay set until Run assigns a fresh StopWatch, because Run looks at them only after
  // a whole step, not when the event fires.
  bool completed = false;
  bool lost = false;
  void OnLevelCompleted() { completed = true; }
  void OnSessionLost() { lost = true; }
};

}  // namespace

namespace {

// Singletons that do not exist give zeros, empty strings or empty lists, so the line has the same
// keys in the same order at any point of a run.
std::string Summary(const StopWatch& watch, long long frames, const std::string& stop) {
  nlohmann::ordered_json line;
  SaveSystemManager* saves = SaveSystemManager::Instance();
  SaveData* data = saves ? saves->GetSaveData() : nullptr;
  line["level"] = data ? data->levelNumber : 0;
  line["money"] = data ? data->coin : 0;
  line["savePath"] = saves && saves->GetPersistentManagerRoot()
                         ? saves->GetPersistentManagerRoot()->GetSaveSystem().FilePath().string()
                         : "";
  // The run itself: how many candles the chain holds and what it is worth on the tag.
  FrontStackMovementManager* chain = FrontStackMovementManager::Instance();
  PriceManager* price = PriceManager::Instance();
  line["chain"] = chain ? chain->GetStackableCount() : 0;
  line["price"] = price ? price->GetRawPrice() : 0.0f;
  line["priceTag"] = price && price->priceText ? price->priceText->Text() : "";
  // Each chain candle from the runner outward: its wax layers and its own price.
  nlohmann::ordered_json layers = nlohmann::ordered_json::array();
  nlohmann::ordered_json prices = nlohmann::ordered_json::array();
  if (chain) {
    // A body that is null or has no CollectableCandle still adds a zero to both arrays, so index i
    // means the same candle in each of them.
    for (const auto& body : chain->stackable) {
      const CollectableCandle* candle =
          body ? body->gameObject().GetComponent<CollectableCandle>() : nullptr;
      layers.push_back(candle ? candle->LayerCount() : 0);
      prices.push_back(candle ? candle->Price() : 0.0f);
    }
  }
  line["layers"] = layers;
  line["candlePrices"] = prices;
  line["storesBought"] = data ? data->storesBought : std::vector<int>{};
  // A loss outranks a completion when both flags are set.
  line["result"] = watch.lost ? "lost" : watch.completed ? "completed" : "running";
  line["analyticsEvents"] = Kestrine::Recorded().size();
  line["frames"] = frames;
  line["simulatedSeconds"] = engine::World::Current().clock().unscaledTime;
  line["stop"] = stop;
  return line.dump();
}

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Nearest-rank percentile, which needs its input in ascending order. With 10 samples and a share
// of 0.95 the rank is ceil(9.5) = 10, so index 9 is returned; the clamps keep the index inside the
// vector for tiny or too large shares.
double Percentile(std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  const double rank = std::ceil(share * double(sorted.size()));
  return sorted[std::min(sorted.size() - 1, size_t(std::max(1.0, rank)) - 1)];
}

// Takes the times by value because it sorts them, which leaves the caller's list in frame order.
std::string FrameStats(const HeadlessRunConfig& config, std::vector<double> frameMs,
                       Clock::time_point firstFrameEnd, Clock::time_point end) {
  std::sort(frameMs.begin(), frameMs.end());
  const auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
  // Wall time starts at processStart, so start-up lowers timesRealTime: 60 simulated seconds in 2
  // wall seconds, start-up included, give 30.
  const double wall = Milliseconds(end - config.processStart) / 1000;
  const double simulated = engine::World::Current().clock().unscaledTime;
  nlohmann::ordered_json line;
  line["startupMs"] = round3(Milliseconds(firstFrameEnd - config.processStart));
  // The same clock in every process, so a launcher can count from before the exec.
  line["firstFrameEndNs"] =
      std::chrono::duration_cast<std::chrono::nanoseconds>(firstFrameEnd.time_since_epoch())
          .count();
  line["frames"] = frameMs.size();
  line["medianMs"] = round3(Percentile(frameMs, 0.5));
  line["p95Ms"] = round3(Percentile(frameMs, 0.95));
  line["p99Ms"] = round3(Percentile(frameMs, 0.99));
  line["wallSeconds"] = round3(wall);
  line["simulatedSeconds"] = round3(simulated);
  line["timesRealTime"] = wall > 0 ? std::round(simulated / wall) : 0;
  return line.dump();
}

}  // namespace

HeadlessRunResult HeadlessRunner::Run(HeadlessRunConfig config,
                                      const std::function<void(const std::string&)>& onLevelEnd) {
  engine::World& world = engine::World::Current();
  // The world gets a plain pointer while config keeps ownership, so the source has to be taken out
  // again before Run returns.
  world.SetInputSource(config.input.get());
  StopWatch watch;
  EventManager::LevelCompleted.Add(&watch, &StopWatch::OnLevelCompleted);
  EventManager::SessionLost.Add(&watch, &StopWatch::OnSessionLost);
  const std::string until = config.until.empty() ? "card" : config.until;

  long long frames = 0;
  bool stopped = false;
  int cards = 0;
  engine::Ref<SessionManager> session;  // the level attempt being watched
  bool levelEndSeen = false;
  std::vector<double> frameMs;
  Clock::time_point firstFrameEnd{};
  for (;;) {
    // Tested before stepping, so a count of 0 steps nothing and still counts as a reached stop. A
    // fixed frame count also switches off the time limit below.
    if (config.frames >= 0 && frames >= config.frames) {
      stopped = true;
      break;
    }
    // Leaves stopped false, which is what turns the stop reason into "timeout" at the end.
    if (config.frames < 0 && world.clock().unscaledTime >= config.maxSeconds) break;
    const Clock::time_point frameStart = config.frameStats ? Clock::now() : Clock::time_point{};
    world.Step(config.dt);
    engine::PlayerPrefs::FlushIfDirty();
    if (config.frameStats) {
      const Clock::time_point frameEnd = Clock::now();
      // An empty list marks the first frame, so this has to run before the push below.
      if (frameMs.empty()) firstFrameEnd = frameEnd;
      frameMs.push_back(Milliseconds(frameEnd - frameStart));
    }
    ++frames;
    // With a fixed frame count no session is followed: the flags are not reset between levels and
    // onLevelEnd is not called.
    if (config.frames >= 0) continue;
    SessionManager* current = SessionManager::Instance();
    if (current && current != session.Get()) {
      // Checked before the reset below, so the final summary still carries the result flags of the
      // attempt that has just ended.
      if (until == "next-level" && levelEndSeen) {
        stopped = true;
        break;
      }
      // A new level scene: a new attempt to watch.
      session = *current;
      // Assigned in place because the hub subscriptions were made with this object's address.
      watch = StopWatch{};
      levelEndSeen = false;
    }
    // These two stops act on the event itself and do not wait for the card. An unknown value of
    // until matches no branch and runs to the time limit.
    if ((until == "level-complete" && watch.completed) || (until == "level-failed" && watch.lost)) {
      stopped = true;
      break;
    }
    // levelEndSeen lets each session report its end once, though the card may stay up for many
    // frames.
    if ((until != "card" && until != "next-level") || levelEndSeen || !current) continue;
    if (current->LevelEndCardShown()) {
      levelEndSeen = true;
      // With levels at 3, the first two cards go to onLevelEnd and the third breaks out, its
      // summary being the one in the result. For "next-level" the count is not touched.
      if (until == "card" && ++cards >= config.levels) {
        stopped = true;
        break;
      }
      if (onLevelEnd) onLevelEnd(Summary(watch, frames, "card"));
    } else if (watch.lost && (config.levels > 1 || until == "next-level")) {
      // A lost level is reported but does not count towards config.levels. In a run to a single
      // card this branch is skipped, and the loop simply goes on.
      levelEndSeen = true;
      if (onLevelEnd) onLevelEnd(Summary(watch, frames, "level-failed"));
    }
  }
  // watch is a local, so both subscriptions must go before Run returns or the hub would call into
  // a dead object.
  EventManager::LevelCompleted.Remove(&watch, &StopWatch::OnLevelCompleted);
  EventManager::SessionLost.Remove(&watch, &StopWatch::OnSessionLost);
  engine::PlayerPrefs::Save();
  // The input source dies with config, so the world must let go of its pointer first.
  world.SetInputSource(nullptr);
  HeadlessRunResult result{
      stopped,
      Summary(watch, frames, stopped ? (config.frames >= 0 ? "frames" : until) : "timeout"), ""};
  if (config.frameStats)
    result.frameStats = FrameStats(config, frameMs, firstFrameEnd, Clock::now());
  return result;
}
