// The stations' looping machinery, pinned at the ends of each leg.
#include <gtest/gtest.h>

#include "candles/CandleDropperTweener.h"
#include "candles/ParticlePositionController.h"
#include "candles/ShineTweener.h"
#include "candles/TargetCandlePictureTweener.h"
#include "candles/WrapperTweener.h"
#include "core/GameSettings.h"
#include "platform/World.h"
#include "platform/render/ParticleEffect.h"

namespace {

using engine::Vec3;

// Checks looping and one-off tweens on bare objects in a world of their own, with no station built
// around them. Each test sets a component's fields, runs a single short step to start it, then
// lets a stretch of time pass and compares the transform with the place it should have reached.
// The start step must come before the timed stretches, because the times are counted from it.
class MachineryTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject& Object(const char* name, const Vec3& at = Vec3(0)) {
    engine::GameObject& o = world.CreateGameObject(name);
    o.transform().SetPosition(at);
    return o;
  }
  void Seconds(float s) {
    // Adding a half before the cut to int rounds to the nearest frame, so a product such as 47.999
    // still gives 48 steps.
    for (int i = 0; i < static_cast<int>(s * 100 + 0.5f); ++i) world.Step(0.01f);
  }
};

TEST_F(MachineryTest, ThePoolDropperSwaysOutAlongItsOwnXAndBack) {
  engine::GameObject& nozzle = Object("Nozzle", {2, 4, 10});
  nozzle.transform().SetEulerAngles({0, 90, 0});  // its own X points down the track (-Z)
  CandleDropperTweener& sway = Object("Pool").AddComponent<CandleDropperTweener>();
  sway.tweenTransforms = {nozzle.transform()};
  sway.tweenAmount = 0.5f;
  sway.tweenDuration = 1.0f;
  sway.tweenRight = false;  // along -X: toward +Z here
  world.Step(0.01f);        // start
  // The duration of 1 s covers the way out and back, so the far end, 0.5 along +Z, is reached
  // after half of it.
  Seconds(0.5f);
  EXPECT_NEAR(glm::length(nozzle.transform().Position() - Vec3(2, 4, 10.5f)), 0, 1e-3f);
  Seconds(0.25f);  // in-out sine: half way back at the middle of the leg
  // The nozzle is fastest here, about 0.016 a frame, hence a wider tolerance than at the ends,
  // where it hardly moves.
  EXPECT_NEAR(nozzle.transform().Position().z, 10.25f, 1e-2f);
  Seconds(0.25f);
  EXPECT_NEAR(glm::length(nozzle.transform().Position() - Vec3(2, 4, 10)), 0, 1e-3f);
}

TEST_F(MachineryTest, RibbonPuffsGrowPopVanishAndStartAgain) {
  engine::GameObject& bow = Object("Bow");
  WrapperTweener& wrapper = Object("Wrapper").AddComponent<WrapperTweener>();
  wrapper.scaleTweenTransforms = {bow.transform()};
  wrapper.scaleAmount = 1;
  wrapper.tweenDuration = 1;
  wrapper.scaleTweenWaitDuration = 0.5f;
  world.Step(0.01f);
  // Grow to 1 over 0.8 s, pop to 1.5 over 0.2 s while waiting 0.2 + 0.5 s, vanish at 1.5 s,
  // grow again.
  Seconds(1.0f);
  EXPECT_NEAR(bow.transform().LocalScale().x, 1.5f, 1e-3f);
  Seconds(0.48f);
  EXPECT_NEAR(bow.transform().LocalScale().x, 1.5f, 1e-3f);
  // Now at 1.54 s, which is 0.04 s into the second growth: the bow has dropped from 1.5 to almost
  // nothing.
  Seconds(0.06f);
  EXPECT_LT(bow.transform().LocalScale().x, 0.25f);
  Seconds(0.7f);
  // At 2.24 s the second growth has run 0.74 of its 0.8 s. A steady growth would stand at 0.925,
  // outside the tolerance, so this also pins the slowing towards the end.
  EXPECT_NEAR(bow.transform().LocalScale().x, 1, 0.03f);
}

TEST_F(MachineryTest, AShineTurnsOnceEveryRotateDuration) {
  engine::GameObject& shine = Object("Shine");
  shine.AddComponent<ShineTweener>().rotateDuration = 2;
  world.Step(0.01f);
  Seconds(0.5f);
  // A quarter of the 2 s turn is 90 degrees; one frame is 1.8 degrees, so the tolerance allows for
  // a single frame.
  EXPECT_NEAR(shine.transform().LocalEulerAngles().z, 90, 2);
  Seconds(1.5f);
  // After a full turn the angle may read as just above 0 or just below 360. The cosine is close to
  // 1 for both.
  EXPECT_NEAR(std::cos(glm::radians(shine.transform().LocalEulerAngles().z)), 1, 1e-3f);
}

TEST_F(MachineryTest, TheTargetPictureTurnsAfterFiveSecondsThenShrinksIntoItsCorner) {
  GameSettings settings;
  settings.stagedGameStart = true;
  engine::GameObject& rotator = Object("Rotator");
  engine::GameObject& picture = Object("Picture");
  TargetCandlePictureTweener& intro = Object("Intro").AddComponent<TargetCandlePictureTweener>();
  intro.gameSettings = &settings;
  intro.targetCameraRotator = rotator.transform();
  intro.renderTexture = picture.transform();
  intro.targetRotation = {0, 90, 0};
  intro.rotateDuration = 1;
  intro.renderTextureScaleTarget = Vec3(0.4f);
  intro.renderTexturePositionTarget = {300, 500, 0};
  intro.renderTexturePositionDuration = 0.5f;
  world.Step(0.01f);
  // Stops 0.1 s short of the five seconds, to show that the turn has not begun early.
  Seconds(4.9f);
  EXPECT_NEAR(rotator.transform().LocalEulerAngles().y, 0, 1e-3f);
  Seconds(1.05f);  // the turn ends at 6 s; the picture has not moved yet
  // At 5.95 s a steady turn would be at 85.5 degrees, so being within half a degree of 90 means it
  // eases out.
  EXPECT_NEAR(rotator.transform().LocalEulerAngles().y, 90, 0.5f);
  EXPECT_NEAR(picture.transform().LocalScale().x, 1, 1e-3f);
  // The picture starts when the turn ends at 6 s and needs 0.5 s, so at 6.55 s it has arrived.
  Seconds(0.6f);
  EXPECT_NEAR(picture.transform().LocalScale().x, 0.4f, 1e-3f);
  EXPECT_NEAR(picture.transform().LocalPosition().y, 500, 0.1f);
}

TEST_F(MachineryTest, ACandlesDripsFollowItAcrossButKeepTheirHeightAndTurn) {
  engine::GameObject& candle = Object("Candle", {1, 0.5f, 10});
  engine::GameObject& drips = world.CreateGameObject("Drips", &candle.transform());
  drips.transform().SetLocalPosition({0.2f, -0.3f, 0.1f});
  drips.transform().SetLocalEulerAngles({180, 0, 0});
  ParticlePositionController& level = candle.AddComponent<ParticlePositionController>();
  level.liquidParticleSystem = drips.AddComponent<engine::ParticleEffect>();
  world.Step(0.01f);
  const engine::Quat hanging = drips.transform().Rotation();
  candle.transform().SetPosition({-2, 0.1f, 30});  // dipped and moved on
  candle.transform().SetEulerAngles({75, 0, 0});   // rolled
  world.Step(0.01f);
  // The offset (0.2, 0.1) in x and z is added to the candle's new place unrotated, giving -1.8 and
  // 30.1. The height stays at the first 0.5 - 0.3 = 0.2, although the candle has dipped to 0.1.
  EXPECT_NEAR(glm::length(drips.transform().Position() - Vec3(-1.8f, 0.2f, 30.1f)), 0, 1e-4f);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(drips.transform().Rotation(), hanging)), 1, 1e-5f);
}

}  // namespace
