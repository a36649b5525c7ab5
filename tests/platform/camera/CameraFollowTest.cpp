// The game's side of the camera rig: the point the running camera follows, the distance that
// grows with the chain, the turning view, and the rules with numbers in them.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameSettings.h"
#include "core/widgets/CameraDistanceController.h"
#include "core/widgets/CameraRevolver.h"
#include "core/widgets/CameraTrackPoint.h"
#include "core/widgets/Curve.h"
#include "core/widgets/MovementCamera.h"
#include "core/widgets/VirtualCameraHandler.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"

namespace {

using engine::Vec3;

// The frame counts in these tests rest on this step: 12 frames are 0.2 seconds, 60 are one second.
// A change here shifts every expected value that is tied to a time.
constexpr float kDt = 1.0f / 60;

// A critically damped spring's share of a step covered after `t` seconds, for smoothing
// time T: 1 - (1 + w t) e^(-w t) with w = 2 / T.
float StepShare(float t, float smoothTime) {
  // At t = T, w t is 2 and the share is 1 - 3e^-2, about 0.59; at t = 2T it is 1 - 5e^-4, about
  // 0.91.
  const float w = 2 / smoothTime;
  return 1 - (1 + w * t) * std::exp(-w * t);
}

class CameraFollowTest : public testing::Test {
 protected:
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  engine::World world;
};

TEST_F(CameraFollowTest, TheTrackPointTrailsTheRunnerSidewaysKeepsItsHeightAndItsDistanceAhead) {
  engine::GameObject& runner = world.CreateGameObject("Player");
  engine::GameObject& pointObject = world.CreateGameObject("CameraTrackPoint");
  pointObject.transform().SetPosition({0, 7, 2});
  CameraTrackPoint& point = pointObject.AddComponent<CameraTrackPoint>();
  point._followTarget = runner.transform();
  point.cameraSmoothTime = 0.2f;
  point.cameraXSensitivity = 0.5f;
  point.frontOffset = 4;
  point.cameraOffsetReachDuration = 1;
  // The first step records the distance between point and runner. The runner is still at the
  // origin, so it equals the point's own position, and the z of 2 is the lead kept from then on.
  Steps(1);
  EXPECT_EQ(point.FirstDistance(), Vec3(0, 7, 2));

  // The runner jumps 4 to the side and runs on; the point covers half the step, damped.
  float z = 0;
  // Captures z by reference, so the runner goes on from where the previous call left it and the
  // distance stays continuous between calls.
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      z += 0.4f;
      runner.transform().SetPosition({4, 0, z});
      // Read before the step: the point is placed with the offset of the previous frame, so
      // reading it afterwards would be one tween step ahead of the position checked below.
      const float offset = point.ZOffset();  // the tween moves it after the updates
      world.Step(kDt);
      const Vec3 at = pointObject.transform().Position();
      // The runner stands at x 4 and the sensitivity is 0.5, so the point heads for x 2 and must
      // come to it from below.
      EXPECT_LE(at.x, 2.0f + 1e-4f) << "a critically damped follow never overshoots";
      EXPECT_FLOAT_EQ(at.y, 7);
      EXPECT_NEAR(at.z, z + 2 + offset, 1e-4f);
    }
  };
  run(12);  // the smoothing time
  // One smoothing time covers 0.59 of the way to 2, about 1.19; after the second it is 0.91, about
  // 1.82. The tolerance takes up the difference between stepping by frames and the exact formula.
  EXPECT_NEAR(pointObject.transform().Position().x, 2 * StepShare(0.2f, 0.2f), 0.03f);
  run(12);
  EXPECT_NEAR(pointObject.transform().Position().x, 2 * StepShare(0.4f, 0.2f), 0.03f);
  run(60);
  EXPECT_NEAR(pointObject.transform().Position().x, 2, 1e-3f);

  // The run starts: the point eases a further frontOffset ahead over the reach duration.
  point.GetCloser();
  // Half of the reach duration. A linear tween would stand at 2 here, so a value above that shows
  // the ease.
  run(30);
  EXPECT_GT(point.ZOffset(), 2) << "the default ease starts fast";
  EXPECT_LT(point.ZOffset(), 4);
  // One frame more than the other half second, so that rounding in the summed steps can't leave
  // the tween just short of its end.
  run(31);
  EXPECT_FLOAT_EQ(point.ZOffset(), 4);
  // The finished offset reaches the position one frame later; then the lead is the first 2 plus
  // the frontOffset of 4.
  run(1);
  EXPECT_NEAR(pointObject.transform().Position().z, z + 6, 1e-4f);
}

class CameraDistanceTest : public CameraFollowTest {
 protected:
  // The framing starts at 15, the curve's value for distance 0, so the last test step can return
  // to where it began. Its screenY of 0.3 differs from the 0.6 in the settings, which makes the
  // write at start visible.
  CameraDistanceTest() {
    settings.cameraDistanceAdjustDuration = 0.5f;
    settings.cameraScreenY = 0.6f;
    engine::GameObject& game = world.CreateGameObject("GameCamera");
    game.AddComponent<engine::VirtualCamera>();
    framing = &game.AddComponent<engine::FramingTransposer>();
    framing->cameraDistance = 15;
    framing->screenY = 0.3f;
    distance = &game.AddComponent<CameraDistanceController>();
    distance->movementCamera = game.AddComponent<MovementCamera>();
    distance->gameSettings = &settings;
    distance->scaleVsDistanceCurve = Curve({{0, 15}, {10, 20}, {30, 40}});
  }
  GameSettings settings;
  engine::FramingTransposer* framing = nullptr;
  CameraDistanceController* distance = nullptr;
};

TEST_F(CameraDistanceTest, TheCameraPullsBackAlongTheCurveDampedAndSnapsWithinAHundredth) {
  Steps(1);
  EXPECT_FLOAT_EQ(framing->screenY, 0.6f) << "the tuned screen height, written at start";

  // 20 lies halfway between the keys at 10 and 30, so the target is halfway between their values
  // 20 and 40.
  distance->AdjustCameraDistanceByFurthestCandleDistance(20);  // the curve gives 30
  EXPECT_FLOAT_EQ(distance->CameraDistanceTarget(), 30);
  EXPECT_TRUE(distance->Approaching());
  float last = framing->cameraDistance;
  for (int i = 0; i < 30; ++i) {  // the adjust duration
    Steps(1);
    EXPECT_GE(framing->cameraDistance, last);
    EXPECT_LE(framing->cameraDistance, 30);
    last = framing->cameraDistance;
  }
  // Thirty steps are 0.5 seconds, one full smoothing time, so about 0.59 of the 15 units are
  // covered: near 23.9, not 30. The adjust duration is thus a smoothing time and not the moment of
  // arrival.
  EXPECT_NEAR(framing->cameraDistance, 15 + 15 * StepShare(0.5f, 0.5f), 0.3f);
  // The cap of 600 steps, ten seconds, lets an approach that doesn't end fail the next check
  // instead of hanging the test.
  for (int i = 0; i < 600 && distance->Approaching(); ++i) Steps(1);
  EXPECT_FALSE(distance->Approaching());
  EXPECT_FLOAT_EQ(framing->cameraDistance, 30) << "the last hundredth is a snap";

  // A target within a hundredth is taken in the next frame and ends the approach.
  distance->AdjustCameraDistanceByFurthestCandleDistance(20.006f);  // 30.006
  // The remaining 0.006 is under the hundredth, so one step sets the target exactly and clears
  // Approaching.
  Steps(1);
  EXPECT_FLOAT_EQ(framing->cameraDistance, 30.006f);
  EXPECT_FALSE(distance->Approaching());
  // A shorter chain brings the camera back in.
  distance->AdjustCameraDistanceByFurthestCandleDistance(0);
  for (int i = 0; i < 600 && distance->Approaching(); ++i) Steps(1);
  EXPECT_FLOAT_EQ(framing->cameraDistance, 15);
}

TEST_F(CameraDistanceTest, AnUnusableScreenHeightKeepsTheDefaultAndSaysSo) {
  // Too high, too low and not a number. NaN makes every ordered comparison false, so a range check
  // that only asks for "below 0 or above 1" would let it through.
  for (float bad : {1.7f, -0.2f, std::nanf("")}) {
    SCOPED_TRACE(bad);
    settings.cameraScreenY = bad;
    engine::LogCapture log;
    // Called directly, without stepping the world, so that each value is read anew. The capture is
    // made inside the loop, so a warning for an earlier value can't satisfy this one.
    distance->Start();
    EXPECT_FLOAT_EQ(framing->screenY, CameraDistanceController::kDefaultScreenY);
    EXPECT_TRUE(log.Contains("camera screen y", engine::LogLevel::Warning));
  }
}

TEST(CurveTest, StraightBetweenKeysAndFlatBeyondThem) {
  const Curve curve({{10, 20}, {0, 10}, {30, 0}});  // any order
  struct Case {
    float time, value;
  };
  // At 5 the value is halfway from 10 to 20, so 15; at 20 it is halfway from 20 down to 0, so 10.
  // Both need the keys sorted by time first.
  for (const Case& c : {Case{-5, 10}, {0, 10}, {5, 15}, {10, 20}, {20, 10}, {30, 0}, {99, 0}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
  }
  // A NaN time gives the value of the earliest key, and a curve without keys gives 0.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 10);
  EXPECT_FLOAT_EQ(Curve().Evaluate(3), 0);
}

class CameraRevolverTest : public CameraFollowTest {
 protected:
  CameraRevolverTest() {
    engine::GameObject& real = world.CreateGameObject("Main Camera");
    engine::SceneKit::AddCamera(real);
    real.transform().SetEulerAngles({20, 30, 0});
    engine::GameObject& rig = world.CreateGameObject("Rig");
    handler = &rig.AddComponent<VirtualCameraHandler>();
    // The order matters: VirtualCameraHandler picks cameras by index, and kGame and kRaising must
    // meet the first and second entries made here.
    for (const char* name : {"Game", "Raising", "HighScore", "Business"}) {
      handler->virtualCameras.emplace_back(
          world.CreateGameObject(name).AddComponent<engine::VirtualCamera>());
    }
    handler->initialCamera = handler->virtualCameras[0];
    engine::GameObject& revolverObject = world.CreateGameObject("CameraRevolver");
    revolver = &revolverObject.AddComponent<CameraRevolver>();
    revolver->virtualCameraHandler = *handler;
    // Four seconds a turn is 90 degrees a second, or 1.5 degrees a frame; the angles in the test
    // follow from this.
    revolver->revolvingPeriod = 4;
    // A child of the revolver, so it turns along with it; the raising camera follows this object
    // and takes its offset in the same heading.
    raiser = &world.CreateGameObject("CameraRaiser", &revolverObject.transform());
    raising = handler->virtualCameras[1].Get();
    raising->follow = raiser->transform();
    raising->followOffset = {0, 0, -10};
    raising->offsetInTargetHeading = true;
  }
  // The yaw from the Z axis towards X, with any pitch ignored. atan2 gives -180 to 180; adding 360
  // and taking the remainder maps that to 0 to 360, so -90 reads as 270.
  float Heading() const {
    const Vec3 forward = revolver->transform().Forward();
    return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360.0f, 360.0f);
  }
  VirtualCameraHandler* handler = nullptr;
  CameraRevolver* revolver = nullptr;
  engine::GameObject* raiser = nullptr;
  engine::VirtualCamera* raising = nullptr;
};

TEST_F(CameraRevolverTest, OneTurnEachPeriodFromTheCamerasHeadingThenBackToTheRunningCamera) {
  Steps(1);
  revolver->StartRevolvingAroundPlayer();
  EXPECT_EQ(handler->LiveIndex(), VirtualCameraHandler::kRaising);
  EXPECT_NEAR(Heading(), 30, 0.01f) << "it starts where the real camera looks";
  Steps(60);  // a quarter of the period
  EXPECT_NEAR(Heading(), 120, 0.5f);
  // The raising camera keeps its distance, swung round with the heading.
  const Vec3 offset = raising->UpdateState(kDt).position - raiser->transform().Position();
  EXPECT_NEAR(glm::length(offset), 10, 1e-3f);
  const Vec3 forward = revolver->transform().Forward();
  // The height is taken out before normalizing, so a pitch in the forward vector can't spoil the
  // comparison. A dot product of 1 with the negated heading means that the camera is straight
  // behind.
  const Vec3 heading = glm::normalize(Vec3(forward.x, 0, forward.z));
  EXPECT_NEAR(glm::dot(glm::normalize(offset), -heading), 1, 1e-3f);
  Steps(180);  // one whole period: where it began, and it goes on
  EXPECT_NEAR(Heading(), 30, 0.5f);
  EXPECT_TRUE(revolver->Revolving());
  // Thirty frames past the full turn add 45 degrees to the starting 30. The revolving doesn't stop
  // by itself after one period.
  Steps(30);
  EXPECT_NEAR(Heading(), 75, 0.5f);

  revolver->StopRevolving();
  EXPECT_FALSE(revolver->Revolving());
  EXPECT_EQ(handler->LiveIndex(), VirtualCameraHandler::kGame);
  const float stopped = Heading();
  Steps(30);
  EXPECT_FLOAT_EQ(Heading(), stopped);
}

TEST(VirtualCameraFieldOfViewTest, AWideScreenNarrowsTheViewToKeepItsWidth) {
  engine::World world;
  engine::VirtualCamera& camera =
      world.CreateGameObject("Cam").AddComponent<engine::VirtualCamera>();
  camera.fieldOfView = 60;
  EXPECT_FLOAT_EQ(camera.FieldOfViewFor(16.0f / 9), 60) << "no limit set";
  camera.maxHorizontalFieldOfView = 75;
  EXPECT_FLOAT_EQ(camera.FieldOfViewFor(9.0f / 16), 60) << "a tall screen is narrow already";
  // A vertical 60 at 16:9 is about 91.5 degrees across, over the limit of 75, so the vertical
  // angle drops to about 46.7. On the 9:16 screen above, the width is just 36 degrees and the
  // limit has no effect.
  const float wide = camera.FieldOfViewFor(16.0f / 9);
  const float horizontal =
      glm::degrees(2 * std::atan(std::tan(glm::radians(wide) * 0.5f) * 16.0f / 9));
  EXPECT_NEAR(horizontal, 75, 1e-3f);
}

}  // namespace
