// The camera shake of a knife cut: the noise's fade from the shake's intensity to still, a
// shake that starts over, and the game camera that the level's rig shakes.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventManager.h"
#include "core/widgets/CameraShaker.h"
#include "core/widgets/GameCameras.h"
#include "platform/World.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"

namespace {

// One object carries the camera, the noise and the shaker. Shakes are raised through the event
// hub, and the tests read the result from the noise.
class CameraShakerTest : public testing::Test {
 protected:
  CameraShakerTest() {
    engine::GameObject& object = world.CreateGameObject("ShakyCamera");
    camera = &object.AddComponent<engine::VirtualCamera>();
    noise = &object.AddComponent<engine::CameraNoise>();
    noise->amplitudeGain = 0;
    shaker = &object.AddComponent<CameraShaker>();
    shaker->shakeCamera = *camera;
    shaker->intensity = 2;
    shaker->time = 0.5f;
    Frame();  // its start finds the noise
  }
  // Frames of 1/8 s, so the fade's steps are exact.
  void Frame() { world.Step(0.125f); }
  // Each entry is read after its frame, so the gain that the event sets at once is not in the
  // list.
  std::vector<float> GainsOver(int frames) {
    std::vector<float> gains;
    for (int i = 0; i < frames; ++i) {
      Frame();
      gains.push_back(noise->amplitudeGain);
    }
    return gains;
  }

  engine::World world;
  engine::VirtualCamera* camera = nullptr;
  engine::CameraNoise* noise = nullptr;
  CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, AShakeStartsAtItsIntensityAndFadesToStillOverItsTime) {
  struct Case {
    float time;
    std::vector<float> gains;  // after each frame from the shake on
  };
  // With intensity 2 and time 0.5, each frame of 0.125 s takes off 2 * 0.125 / 0.5 = 0.5. The
  // first frame still shows 2, because the fade counts from zero elapsed time. With time 0 the
  // first frame already ends the shake.
  for (const Case& c : {Case{0.5f, {2, 1.5f, 1, 0.5f, 0, 0}}, Case{0, {0, 0}}}) {
    shaker->time = c.time;
    EventManager::OnCameraShake();
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2) << "at once, time " << c.time;
    EXPECT_EQ(GainsOver(static_cast<int>(c.gains.size())), c.gains) << "time " << c.time;
  }
}

TEST_F(CameraShakerTest, AShakeDuringAShakeStartsOverAtFullIntensity) {
  EventManager::OnCameraShake();
  EXPECT_EQ(GainsOver(3), (std::vector<float>{2, 1.5f, 1}));
  // The gain is down to 1 here, so a return to 2 can come only from the restart.
  EventManager::OnCameraShake();
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
  EXPECT_FLOAT_EQ(shaker->ShakeTime(), 0);
  EXPECT_EQ(GainsOver(5), (std::vector<float>{2, 1.5f, 1, 0.5f, 0}));
}

TEST_F(CameraShakerTest, AShakerThatIsGoneHearsNoMoreShakes) {
  // The hub is process-wide, so the count is compared with its earlier value and not with a fixed
  // number.
  const size_t listening = EventManager::CameraShake.ListenerCount();
  world.Destroy(shaker->gameObject());
  Frame();
  EXPECT_EQ(EventManager::CameraShake.ListenerCount(), listening - 1);
  EventManager::OnCameraShake();  // nothing is left to call
}

TEST(GameCamerasShakeTest, AKnifeCutShakesTheRunningCameraAndItStillsAgain) {
  engine::World world;
  engine::GameObject& runner = world.CreateGameObject("Player");
  engine::GameObject& street = world.CreateGameObject("Street");
  engine::GameObject& tower = world.CreateGameObject("Tower");
  engine::GameObject& marker = world.CreateGameObject("Marker");
  BuildGameCameras(runner, street, tower, marker, nullptr);
  // One frame lets the new components start before the shake is raised.
  world.Step(1.0f / 60);
  engine::GameObject* game = world.FindGameObject("GameCamera");
  ASSERT_NE(game, nullptr);
  const engine::CameraNoise* noise = game->GetComponent<engine::CameraNoise>();
  ASSERT_NE(noise, nullptr);
  EXPECT_EQ(noise->amplitudeGain, 0);
  EventManager::OnCameraShake();
  world.Step(1.0f / 60);
  // The rig chooses the intensity, so the test asks just for some movement.
  EXPECT_GT(noise->amplitudeGain, 0);
  // Sixty frames are one second, by which time the rig's shake has to be over.
  for (int frame = 0; frame < 60; ++frame) world.Step(1.0f / 60);
  EXPECT_EQ(noise->amplitudeGain, 0);
}

}  // namespace
