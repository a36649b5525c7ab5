#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "platform/World.h"
#include "platform/tween/Tweens.h"

// A world stepped in quarter seconds: every tween time in these tests is exact in float.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;

  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  engine::World world;
};
