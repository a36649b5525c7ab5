#pragma once
// The engine clock. Game logic reads time only from here, never from the wall clock, so a
// run with a fixed frame time repeats frame for frame.
#include <cstdint>

namespace engine {

struct Clock {
  double time = 0;              // game seconds since start (scaled)
  double unscaledTime = 0;      // real seconds since start
  float deltaTime = 0;          // game seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a slow frame cannot spiral into endless steps
  int64_t frameCount = 0;
  int targetFrameRate = -1;  // -1: as fast as the display allows
  bool inFixedStep = false;
};

/// Static view of the current world's clock.
class Time {
 public:
  /// Game seconds of the current step: the fixed step inside fixed updates.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static double CurrentTime();  // game seconds since start
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
