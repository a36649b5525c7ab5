/*
 * Samples the easing curves at known points and at both ends, comparing EaseValue with expected
 * numbers.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace {
using engine::Ease;

TEST(TweenEaseTest, CurvesMatchTheirFormulasAtSamplePoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InOutQuad at 0.75 is 1 - 2 *
  // 0.25 * 0.25 = 0.875.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutBack, 0.5f, 1.0876975f},  // past the end before settling
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << int(c.ease) << " at " << c.t;
  }
}

TEST(TweenEaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so a curve is covered only if its value lies between Linear and
  // OutBack.
  for (int e = int(Ease::Linear); e <= int(Ease::OutBack); ++e) {
    EXPECT_NEAR(engine::EaseValue(Ease(e), 0), 0, 1e-6f) << "ease " << e;
    EXPECT_NEAR(engine::EaseValue(Ease(e), 1), 1, 1e-6f) << "ease " << e;
  }
}

}  // namespace
