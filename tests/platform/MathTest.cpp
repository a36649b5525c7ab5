// Rounding, the full-fraction test, rotations and the critically damped smoothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Math.h"

using namespace engine;

TEST(MathTest, RoundsHalvesToEven) {
  struct Case {
    double value;
    int expected;
  };
  for (Case c : {Case{2.5, 2},
                 {3.5, 4},
                 {-2.5, -2},
                 {12.5, 12},
                 {13.5, 14},
                 {2.4999, 2},
                 {1e12, std::numeric_limits<int>::max()},
                 {-1e12, std::numeric_limits<int>::min()},
                 {std::nan(""), 0}}) {
    EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
  }
}

TEST(MathTest, FractionIsFullWithinOneHundredth) {
  EXPECT_TRUE(IsFull(0.995f));
  EXPECT_TRUE(IsFull(1.005f));
  EXPECT_FALSE(IsFull(0.989f));
}

TEST(MathTest, EulerAppliesZThenXThenY) {
  // Yaw 90 turns forward into right in our axes (X right, Z forward).
  Vec3 f = EulerToQuat({0, 90, 0}) * Vectors::Forward;
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  // Order check: roll first, then pitch, then yaw.
  Quat q = EulerToQuat({30, 40, 50});
  Quat expected = glm::angleAxis(glm::radians(40.f), Vectors::Up) *
                  glm::angleAxis(glm::radians(30.f), Vectors::Right) *
                  glm::angleAxis(glm::radians(50.f), Vectors::Forward);
  EXPECT_NEAR(std::fabs(glm::dot(q, expected)), 1, 1e-5);
  Vec3 back = QuatToEuler(q);
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, 40, 1e-3);
  EXPECT_NEAR(back.z, 50, 1e-3);
}

TEST(MathTest, LookRotationPointsForwardAlongDirection) {
  Vec3 dir = glm::normalize(Vec3(1, 0, 1));
  Quat q = LookRotation(dir);
  Vec3 f = q * Vectors::Forward;
  EXPECT_NEAR(glm::dot(f, dir), 1, 1e-5);
  EXPECT_NEAR((q * Vectors::Up).y, 1, 1e-5);
  EXPECT_EQ(LookRotation(Vec3(0)), IdentityRotation);
}

TEST(MathTest, SmoothDampMatchesTheDampingFormula) {
  // One step by hand: T = 0.5, dt = 0.1, from 0 towards 1 at rest.
  float v = 0;
  float out = SmoothDamp(0.0f, 1.0f, v, 0.5f, 0.1f);
  float omega = 4, k = 0.4f;
  float e = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
  float tmp = (0 + omega * -1) * 0.1f;
  EXPECT_NEAR(v, (0 - omega * tmp) * e, 1e-6);
  EXPECT_NEAR(out, 1 + (-1 + tmp) * e, 1e-6);
}

TEST(MathTest, SmoothDampLandsOnTargetAndStopsWhenItWouldPassIt) {
  // A move of length 0: the floored time still lands on the target and ends the move.
  float v = 0;
  EXPECT_FLOAT_EQ(SmoothDamp(2.0f, 2.0f, v, 0.0f, 1.0f / 60), 2.0f);
  EXPECT_EQ(v, 0);
  // Moving fast towards a near target: the step would overshoot, so it stops on it.
  v = 100;
  EXPECT_FLOAT_EQ(SmoothDamp(0.0f, 0.1f, v, 0.5f, 0.1f), 0.1f);
  EXPECT_EQ(v, 0);
}

TEST(MathTest, SmoothDamp2DCapsTheChangeBySpeedTimesTime) {
  // With a time of 0 the reachable distance is speed x 0.0001: the candle hardly moves.
  Vec2 v(0);
  Vec2 out = SmoothDamp(Vec2(0), Vec2(3, 0), v, 0.0f, 10.0f, 1.0f / 60);
  EXPECT_LE(out.x, 10.0f * 0.0001f + 1e-6f);
  EXPECT_GT(out.x, 0);
}
