// Chain candles roll like wheels, shake in pools and turn upright in equal steps.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/render/Material.h"
#include "support/RunFixture.h"

namespace {

using engine::Quat;
using engine::Vec3;
using testsupport::RunFixture;

// Degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b) {
  // inverse(a) * b is the turn that leads from a to b, seen in a's own frame. It is normalized
  // first because rounding can leave the product slightly off unit length, which would distort the
  // angle.
  return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

class RollingTest : public RunFixture {
 protected:
  static constexpr float kStep = 0.02f;  // one frame, one physics step
  RollingTest() {
    candle = &AddChainCandle();
    candle->transform().SetLocalScale({1, 0.5f, 0.5f});
    // Each test starts after one step with the candle already in the chain.
    Step(1, kStep);
  }
  Quat Rotation() const { return candle->transform().Rotation(); }
  CollectableCandle* candle = nullptr;
};

TEST_F(RollingTest, ALyingCandleRollsLikeAWheelAtTheRunnersSpeed) {
  movement->SetSpeed(25);
  const Quat before = Rotation();
  Step(1, kStep);
  // 25 x 360 / pi degrees per second for a wheel of diameter 1.
  EXPECT_NEAR(candle->rolling->m_EulerAngleVelocity.x, 2864.789f, 1e-2f);
  // One step turns the wheel 2864.789 x 0.02 = 57.3 degrees, well under half a turn, so the angle
  // between the two rotations is unambiguous.
  EXPECT_NEAR(AngleBetween(before, Rotation()), 2864.789f * kStep, 1e-2f);
  const Vec3 axis = glm::axis(glm::inverse(before) * Rotation());
  // The axis is in the candle's local frame, and its sign depends on the rolling direction, hence
  // the absolute value.
  EXPECT_NEAR(std::abs(axis.x), 1, 1e-4f);
}

TEST_F(RollingTest, TheQuarterTurnTakesTwentyFiveStepsOfThreePointSixDegrees) {
  movement->SetSpeed(25);
  candle->rolling->SetVertical();
  EXPECT_EQ(HapticCount(HapticTypes::LightImpact), 1);
  Quat previous = Rotation();
  // 25 steps of 3.6 degrees make the 90 degree turn. Each step is compared with the one before, so
  // easing in or out would fail.
  for (int step = 0; step < 25; ++step) {
    Step(1, kStep);
    EXPECT_NEAR(AngleBetween(previous, Rotation()), 3.6f, 1e-3f) << "step " << step + 1;
    previous = Rotation();
  }
  // Extra steps after the turn show that it stops at the upright rotation instead of turning on.
  Step(3, kStep);
  EXPECT_TRUE(candle->rolling->FinishedVertical());
  EXPECT_NEAR(AngleBetween(Rotation(), Rolling::VerticalRotation()), 0, 1e-2f);
  // Upright the wick end points up.
  EXPECT_NEAR(glm::dot(Rotation() * Vec3(-1, 0, 0), engine::Vectors::Up), 1, 1e-4f);
  EXPECT_EQ(candle->WaxMaterial()->Shader(), "CandleUpright");
  EXPECT_FLOAT_EQ(candle->WaxMaterial()->GetFloat("NoiseDensity"), 13.15f);
}

TEST_F(RollingTest, LockedCandlesNeitherRollNorShakeButStillTurnUpright) {
  movement->SetSpeed(25);
  candle->rolling->lockRoll = true;
  const Quat before = Rotation();
  Step(3, kStep);
  candle->rolling->StartShakingAfterSeconds(0.25f);
  Step(3, kStep);
  EXPECT_EQ(Rotation(), before);
  candle->rolling->SetVertical();
  // The turn needs 25 steps, so 30 leave five to spare.
  Step(30, kStep);
  EXPECT_NEAR(AngleBetween(Rotation(), Rolling::VerticalRotation()), 0, 1e-2f);
}

TEST_F(RollingTest, LeavingAPoolResetsTheRotationAndSkipsOneStep) {
  movement->SetSpeed(25);
  candle->DrownCandleInPool();
  EXPECT_TRUE(candle->rolling->IsShaking());
  Step(3, kStep);
  // Without a visible rotation here, the reset checked below would prove nothing.
  ASSERT_GT(AngleBetween(engine::IdentityRotation, Rotation()), 1);
  candle->LiftCandleFromPool();
  EXPECT_EQ(Rotation(), engine::IdentityRotation);
  Step(1, kStep);
  EXPECT_EQ(Rotation(), engine::IdentityRotation);
  // The skipped step is not made up later: this one turns by a single step's 57.3 degrees, not by
  // two.
  Step(1, kStep);
  EXPECT_NEAR(AngleBetween(engine::IdentityRotation, Rotation()), 2864.789f * kStep, 1e-2f);
}

}  // namespace
