#pragma once
// Runs the game without a window at a fixed frame time until a stop condition, then
// prints one line of JSON about the run.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/Input.h"

struct HeadlessRunConfig {
  float dt = 1.0f / 60.0f;
  long long frames = -1;  // -1: until `until`
  std::string until;      // "level-complete", "level-failed", "card", "next-level"; empty: "card"
  float maxSeconds = 900;
  int levels = 1;                              // with "card": level-complete cards to reach
  std::unique_ptr<engine::InputSource> input;  // a script or the bot; may be null
  /// With frame stats, the run times its frames and `frameStats` of the result is filled;
  /// start-up is counted from `processStart` (the start of main).
  bool frameStats = false;
  std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
};

struct HeadlessRunResult {
  bool reachedStop = false;
  std::string summary;  // the JSON line of the last stop
  /// With frame stats: one JSON line, the milliseconds from the start of main to the end of
  /// the first frame, the frame-time percentiles, and the run's wall and simulated seconds.
  std::string frameStats;
};

class HeadlessRunner {
 public:
  /// Steps the current world (already started) until the stop condition. With several
  /// levels, `onLevelEnd` gets the summary line of every level end before the last (a card,
  /// or a lost level, which the player then retries).
  static HeadlessRunResult Run(HeadlessRunConfig config,
                               const std::function<void(const std::string&)>& onLevelEnd = {});
};
