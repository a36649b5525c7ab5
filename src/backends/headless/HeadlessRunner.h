#pragma once
// Runs the game without a window at a fixed frame time until a stop condition, then
// prints one line of JSON about the run.
#include <memory>
#include <string>

#include "platform/Input.h"

struct HeadlessRunConfig {
  float dt = 1.0f / 60.0f;
  long long frames = -1;  // -1: until `until`
  std::string until;      // "level-complete", "level-failed", "card"; empty: "card"
  float maxSeconds = 900;
  std::unique_ptr<engine::InputSource> input;  // a script or the bot; may be null
};

struct HeadlessRunResult {
  bool reachedStop = false;
  std::string summary;  // the JSON line
};

class HeadlessRunner {
 public:
  /// Steps the current world (already started) until the stop condition.
  static HeadlessRunResult Run(HeadlessRunConfig config);
};
