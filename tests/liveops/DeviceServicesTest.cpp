// Device services: the render-quality measurement driven with chosen frame durations, the
// push hook, and the crash-report test raising its error in a running game.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameSettings.h"
#include "core/publisher/CrashReporter.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/PushService.h"
#include "liveops/BackgroundCanvas.h"
#include "liveops/CrashylticsTestScript.h"
#include "liveops/DynamicResolutionManager.h"
#include "liveops/OneSignalManager.h"
#include "movement/PlayerMovementController.h"
#include "platform/FrameErrors.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/camera/VirtualCamera.h"
#include "support/GameSessionFixture.h"

namespace {

// One level's scene: the manager with a rig camera, a background picture and decoration.
struct MeasuredScene {
  // Builds its objects in the current world, so a world must exist first. The manager is given
  // everything it changes in reduced mode: camera, background and decoration.
  explicit MeasuredScene(GameSettings& settings) {
    engine::World& world = engine::World::Current();
    camera = &world.CreateGameObject("GameCamera").AddComponent<engine::VirtualCamera>();
    canvas = &world.CreateGameObject("BackgroundCanvas").AddComponent<BackgroundCanvas>();
    decor = &world.CreateGameObject("SceneDecor");
    manager = &world.CreateGameObject("Managers").AddComponent<DynamicResolutionManager>();
    // Short measurements of ten frames keep the tests quick.
    manager->benchmarkFrames = 10;
    // The limit lies between the two speeds the tests use: 60 frames a second passes and 20 fails.
    manager->targetFramerate = 40;
    manager->gameSettings = &settings;
    manager->cameras = {camera};
    manager->backgroundCanvas = canvas;
    manager->sceneDecor = *decor;
  }
  // True only when all four changes of reduced mode are in place, so a partly applied one counts
  // as not reduced.
  bool Reduced() const {
    return camera->farClip == DynamicResolutionManager::kReducedFarClip &&
           canvas->planeDistance == DynamicResolutionManager::kReducedBackgroundDistance &&
           !decor->ActiveSelf() &&
           engine::Time::TargetFrameRate() == DynamicResolutionManager::kReducedFrameRate;
  }

  // Plain pointers into the world, which owns the objects. They do not outlive it, and dropping a
  // MeasuredScene leaves its objects in the world.
  engine::VirtualCamera* camera;
  BackgroundCanvas* canvas;
  engine::GameObject* decor;
  DynamicResolutionManager* manager;
};

// The settings stand for what is kept between levels, while the world's render settings hold the
// scale in use now.
class DynamicResolutionTest : public testing::Test {
 protected:
  // Steps frames of `seconds` each until the measurement ends; false if it never does.
  bool MeasureWith(float seconds, MeasuredScene& scene, int maxFrames = 400) {
    // Every frame lasts the same chosen time, so the measured rate is one divided by it. The cap
    // ends the loop if the measurement never stops.
    for (int i = 0; i < maxFrames && scene.manager->Measuring(); ++i) world.Step(seconds);
    return !scene.manager->Measuring();
  }
  float Scale() { return world.renderSettings().renderScale; }

  engine::World world;
  GameSettings settings;
};

// Each level first raises the scale by 0.1 and then measures. Fast frames confirm the raise, so
// from 0.5 the levels start at 0.6, 0.7 and so on, and stay at 1 once there.
TEST_F(DynamicResolutionTest, FastFramesKeepTheRaisedScaleSoItClimbsAStepALevelUpToOne) {
  settings.renderScale = 0.5f;
  std::vector<float> started;
  for (int level = 0; level < 7; ++level) {
    MeasuredScene scene(settings);
    scene.manager->AdjustPerformance();
    started.push_back(Scale());
    ASSERT_TRUE(MeasureWith(1.0f / 60, scene));
    EXPECT_FLOAT_EQ(settings.renderScale, started.back());
    EXPECT_FALSE(settings.lowPerformanceMode);
    EXPECT_FALSE(scene.Reduced());
  }
  const std::vector<float> expected = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f};
  // Repeated steps of 0.1 are not exact in floats, hence the tolerance.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(started[i], expected[i], 1e-5) << i;
}

// Covers a single slow spell, from which the device recovers, and then a device that stays slow.
TEST_F(DynamicResolutionTest, SlowFramesLowerTheScaleByStepsAndEnterReducedModeOnce) {
  settings.renderScale = 0.9f;
  MeasuredScene scene(settings);
  // Set by the test so that the change to the reduced frame rate can be told apart from a value
  // left over from elsewhere.
  engine::Time::SetTargetFrameRate(60);
  scene.manager->AdjustPerformance();
  // 0.9 raised by one step, before anything is measured.
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  // One slow measurement (20 frames a second), then the device keeps up.
  for (int i = 0; i < 11; ++i) world.Step(1.0f / 20);
  // The slow measurement takes the step back, from 1.0 to 0.9.
  EXPECT_NEAR(Scale(), 0.9f, 1e-5);
  EXPECT_TRUE(scene.Reduced());
  EXPECT_TRUE(settings.lowPerformanceMode);
  // Reduced mode is entered once: a frame rate set after it stays.
  engine::Time::SetTargetFrameRate(30);
  ASSERT_TRUE(MeasureWith(1.0f / 60, scene));
  EXPECT_NEAR(settings.renderScale, 0.9f, 1e-5);
  // Entering reduced mode again would have overwritten the 30 set above.
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);

  // A device that never keeps up goes down to the floor and stops measuring there.
  MeasuredScene slow(settings);
  // The settings are shared with the first scene, so the scale is put back to 0.9. The start
  // raises it to 1.0, and slow measurements then take it down by 0.1 each to 0.3, seven steps of
  // ten frames, well inside the 400 allowed.
  settings.renderScale = 0.9f;
  slow.manager->AdjustPerformance();
  ASSERT_TRUE(MeasureWith(1.0f / 20, slow));
  EXPECT_NEAR(settings.renderScale, 0.3f, 1e-4);
  // Frames of 1/20 s should measure as about 20 a second; the half leaves room for rounding.
  EXPECT_LE(slow.manager->LastMeasuredFrameRate(), 20.5f);
}

// The stored flag alone must bring back reduced mode in a new scene, even if this level then runs
// fast.
TEST_F(DynamicResolutionTest, OnceReducedEveryLaterLevelStartsReduced) {
  settings.renderScale = 0.5f;
  settings.lowPerformanceMode = true;
  MeasuredScene scene(settings);
  engine::Time::SetTargetFrameRate(60);
  scene.manager->AdjustPerformance();
  EXPECT_TRUE(scene.Reduced());  // before any frame is measured
  // Reduced mode does not stop the climb: the scale still goes up one step, from 0.5 to 0.6, and
  // fast frames keep it.
  EXPECT_FLOAT_EQ(Scale(), 0.6f);
  ASSERT_TRUE(MeasureWith(1.0f / 60, scene));
  EXPECT_FLOAT_EQ(settings.renderScale, 0.6f);
}

TEST(OneSignalManagerTest, ThePushHookSurvivesLoadsAndCompletesItsPromptAtOnce) {
  engine::World world;
  PushService::ClearRecorded();
  Kestrine::ClearRecorded();
  engine::GameObject& object = world.CreateGameObject("OneSignalManager");
  // The object is held inactive while the ids are filled in, so the component does not start with
  // empty settings.
  object.SetActive(false);
  OneSignalManager& hook = object.AddComponent<OneSignalManager>();
  hook.settings.globalId = "global-app";
  hook.settings.chinaId = "china-app";
  object.SetActive(true);
  world.Step(1.0f / 60);
  EXPECT_TRUE(hook.PromptStepDone());
  // Of the two ids, the global one is used, and exactly one call is made.
  EXPECT_EQ(PushService::Recorded(), std::vector<std::string>{"initialize global-app"});
  // Starting the hook must not report an event by itself; only the call further down does.
  EXPECT_TRUE(Kestrine::Recorded().empty());
  world.scenes().Register(1, "Empty", [] {});
  world.LoadSceneNow(1);
  EXPECT_TRUE(object.ActiveInHierarchy()) << "it survives scene loads";
  // Called on the class, without the instance, as its name and event constant belong to the type.
  OneSignalManager::SendKestrineEvent(OneSignalManager::NOTIFICATION_EVENT_SENT);
  ASSERT_EQ(Kestrine::Recorded().size(), 1u);
  EXPECT_EQ(Kestrine::Recorded()[0].name, "notification_event_sent");
  // The event belongs to no level, which is written as -1.
  EXPECT_EQ(Kestrine::Recorded()[0].level, -1);
}

// Needs a whole game and not a bare world, because the point is that play goes on after the error.
class CrashTestInGameTest : public testsupport::GameSessionFixture {};

TEST_F(CrashTestInGameTest, TheErrorComesOnFrames1And62And123AndTheGamePlaysOn) {
  // The pass with the setting off is the control: the same run must then give no report and no log
  // line.
  for (bool enabled : {false, true}) {
    CrashReporter::ClearRecorded();
    engine::LogCapture log;
    LoadGame(enabled ? R"({"firebase_test_enabled": true, "android_loading_duration": 0})"
                     : R"({"android_loading_duration": 0})");
    // The world is built step by step here instead of by Boot, so the test can put its own
    // reporter in place after Start and before the first frame.
    world = std::make_unique<engine::World>();
    world->SetInputSource(&presses);
    game.Start();
    // Each report also notes its frame (the game's reporter stays the crash reporter).
    std::vector<int64_t> frames;
    // The reporter refers to the local frames vector, so it must be replaced before the vector
    // goes out of scope at the end of the pass.
    engine::FrameErrors::SetReporter([&](const std::string& message) {
      CrashReporter::RecordException(message);
      frames.push_back(engine::World::Current().clock().frameCount);
    });
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance() != nullptr; }));
    Step(2);
    presses.Press(ControlNames::kStartButton);
    Step(3);
    const float zBefore = PlayerMovementController::Instance()->transform().Position().z;
    // Long enough to reach the third error on frame 123.
    Step(130);
    // The plain crash reporter comes back here, before the early exit of the disabled pass, so
    // both passes restore it.
    engine::FrameErrors::SetReporter(&CrashReporter::RecordException);
    if (!enabled) {
      EXPECT_TRUE(CrashReporter::Recorded().empty());
      EXPECT_FALSE(log.Contains("test exception please ignore"));
      TearDown();
      // Nothing was raised, so the checks on the frames below do not apply.
      continue;
    }
    // Counted from the test script's first update, which is the first error's frame.
    ASSERT_FALSE(frames.empty());
    std::vector<int64_t> raisedOn;
    // Makes the first error frame 1, whatever the world's own frame count was: errors 61 frames
    // apart become 1, 62 and 123.
    for (int64_t f : frames) raisedOn.push_back(f - frames.front() + 1);
    EXPECT_EQ(raisedOn, (std::vector<int64_t>{1, 62, 123}));
    EXPECT_EQ(
        CrashReporter::Recorded().back(),
        "CrashylticsTestScript on \"CrashylticsTest\" (Update): test exception please ignore");
    // Logged once each, as errors.
    size_t lines = 0;
    // Lines without the test's message are ignored; the game may log other things during the run.
    for (const auto& line : log.Lines()) {
      if (line.text.find("test exception please ignore") != std::string::npos) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        ++lines;
      }
    }
    // One line for each reported error: an error logged twice or not at all breaks the match.
    EXPECT_EQ(lines, frames.size());
    // The run went on through every one of them.
    EXPECT_GT(PlayerMovementController::Instance()->transform().Position().z, zBefore + 20);
    TearDown();
  }
}

}  // namespace
