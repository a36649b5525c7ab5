// Which virtual camera is live, how the real camera blends between them, and where the
// framing puts the followed target on screen.
#include <gtest/gtest.h>

#include "core/widgets/VirtualCameraHandler.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"

namespace {

using engine::Vec3;
using engine::VirtualCamera;

class CameraRigTest : public testing::Test {
 protected:
  CameraRigTest() {
    engine::GameObject& real = world.CreateGameObject("Main Camera");
    camera = &real.AddComponent<engine::Camera>();
    brain = &real.AddComponent<engine::CameraBrain>();
    brain->defaultBlend = 2;
  }
  // The order of calls counts: each camera is enabled when it is added, and among equal priorities
  // the one enabled last is live.
  VirtualCamera& Add(const char* name, Vec3 at, int priority) {
    engine::GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(at);
    VirtualCamera& c = object.AddComponent<VirtualCamera>();
    c.priority = priority;
    return c;
  }
  // With the default step of 0.1, the blend of 2 seconds set in the constructor takes twenty
  // steps, and ten reach its middle.
  void Steps(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Where the real camera stands after the brain has placed it, which differs from any virtual
  // camera's position during a blend or under noise.
  Vec3 Filmed() const { return camera->transform().Position(); }

  engine::World world;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndTiesGoToTheLastEnabled) {
  VirtualCamera& a = Add("A", {0, 0, 0}, 10);
  VirtualCamera& b = Add("B", {10, 0, 0}, 10);
  // Live() answers at once from the current priorities and the enabling order; no world step is
  // needed between a change and the check.
  EXPECT_EQ(VirtualCamera::Live(), &b);  // same priority: enabled later
  a.priority = 11;
  EXPECT_EQ(VirtualCamera::Live(), &a);
  a.priority = 10;
  EXPECT_EQ(VirtualCamera::Live(), &b);
  a.gameObject().SetActive(false);  // enabling again makes it the latest
  a.gameObject().SetActive(true);
  EXPECT_EQ(VirtualCamera::Live(), &a);
  a.SetEnabled(false);
  EXPECT_EQ(VirtualCamera::Live(), &b);
  world.Destroy(b.gameObject());
  // Destroyed objects are checked after a step. With A disabled and B gone, no candidate is left
  // and the answer is null.
  Steps(1);
  EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST_F(CameraRigTest, ASwitchBlendsEasingInAndOutOverTheDefaultBlendTime) {
  VirtualCamera& a = Add("A", {0, 0, 0}, 11);
  VirtualCamera& b = Add("B", {10, 0, 0}, 10);
  b.fieldOfView = 40;
  Steps(1);
  EXPECT_EQ(Filmed(), Vec3(0, 0, 0)) << "the first live camera cuts";
  a.priority = 10;
  b.priority = 11;
  Steps(1);  // the switch frame still shows the outgoing shot
  EXPECT_NEAR(Filmed().x, 0, 1e-4f);
  EXPECT_TRUE(brain->IsBlending());
  Steps(5);  // a quarter of the way in time: eased, so less than a quarter of the way
  // Five steps are 0.5 of 2 seconds; a linear blend would be at exactly 2.5 here, so staying below
  // it shows the slow start.
  EXPECT_GT(Filmed().x, 0.5f);
  EXPECT_LT(Filmed().x, 2.5f);
  Steps(5);  // half the blend time: halfway
  EXPECT_NEAR(Filmed().x, 5, 1e-3f);
  // The lens blends along with the position: halfway between 60 and 40.
  EXPECT_NEAR(camera->fieldOfView, 50, 1e-3f);
  Steps(10);
  EXPECT_NEAR(Filmed().x, 10, 1e-4f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
}

TEST_F(CameraRigTest, TheOutgoingCameraKeepsMovingAndAnInterruptedBlendStartsFromThePicture) {
  // The runner moves after the switch, so the outgoing shot is moving too: its follow offset of -5
  // puts Chase at z 95. A blend from a frozen start would give z 0 halfway.
  engine::GameObject& runner = world.CreateGameObject("Runner");
  VirtualCamera& chase = Add("Chase", {0, 0, 0}, 11);
  chase.follow = runner.transform();
  chase.followOffset = {0, 0, -5};
  VirtualCamera& side = Add("Side", {20, 0, 0}, 10);
  VirtualCamera& top = Add("Top", {0, 20, 0}, 9);
  Steps(1);
  chase.priority = 9;
  side.priority = 11;
  Steps(1);
  runner.transform().SetPosition({0, 0, 100});  // the runner runs on during the blend
  Steps(10);
  EXPECT_NEAR(Filmed().x, 10, 1e-3f);
  EXPECT_NEAR(Filmed().z, 47.5f, 1e-3f);  // halfway between z 95 and 0
  const Vec3 picture = Filmed();
  // Top overtakes while the first blend is half done. The new blend must start from the mixed
  // picture at (10, 0, 47.5); starting from Side or Chase would make the view jump.
  side.priority = 8;
  top.priority = 12;
  Steps(1);
  EXPECT_NEAR(glm::length(Filmed() - picture), 0, 1e-3f);
  Steps(10);
  // Halfway between that picture and Top at (0, 20, 0), which is (5, 10, 23.75).
  EXPECT_NEAR(glm::length(Filmed() - (picture + Vec3(0, 20, 0)) * 0.5f), 0, 1e-3f);
}

TEST_F(CameraRigTest, TheFramingPutsTheTargetAtItsScreenSpotAndDistance) {
  engine::GameObject& target = world.CreateGameObject("Target");
  target.transform().SetPosition({3, 1, 40});
  VirtualCamera& game = Add("Game", {0, 0, 0}, 11);
  game.follow = target.transform();
  // A pitch and a yaw make sure that the framing works along the camera's own axes; with no
  // rotation, world axes would give the same result.
  game.transform().SetEulerAngles({25, 10, 0});
  auto& framing = game.gameObject().AddComponent<engine::FramingTransposer>();
  framing.screenX = 0.4f;
  framing.screenY = 0.71f;
  framing.cameraDistance = 16;
  Steps(1);
  const engine::Vec2 screen{1080, 1920};
  const Vec3 p = camera->WorldToScreenPoint(target.transform().Position(), screen);
  // Screen spots are fractions of the size, so 0.4 of 1080 is pixel 432. The z of the projected
  // point is its depth along the view, which is what cameraDistance sets; the straight line to an
  // off-centre target is longer.
  EXPECT_NEAR(p.x / screen.x, 0.4f, 1e-3f);
  EXPECT_NEAR(p.y / screen.y, 0.71f, 1e-3f);
  EXPECT_NEAR(p.z, 16, 1e-3f);

  // Noise shakes the picture, not the virtual camera; at gain 0 it is still.
  auto& noise = game.gameObject().AddComponent<engine::CameraNoise>();
  // Gain 0 gives the reference position with the noise already attached, so the difference below
  // comes from the gain alone.
  noise.amplitudeGain = 0;
  Steps(1);
  const Vec3 still = Filmed();
  noise.amplitudeGain = 3;
  Steps(1);
  EXPECT_GT(glm::length(Filmed() - still), 1e-3f);
  EXPECT_NEAR(glm::length(game.transform().Position() - still), 0, 1e-4f);
}

TEST_F(CameraRigTest, TheHandlerMakesOneCameraLiveAndAnswersTheBlendTime) {
  engine::GameObject& rig = world.CreateGameObject("Rig");
  auto& handler = rig.AddComponent<VirtualCameraHandler>();
  handler.brain = *brain;
  for (const char* name : {"Game", "Raising", "HighScore", "Business"}) {
    handler.virtualCameras.emplace_back(Add(name, {0, 0, 0}, 10));
  }
  handler.initialCamera = handler.virtualCameras[0];
  Steps(1);
  // All four have priority 10, so the tie would go to Business, added last. Game is live because
  // the handler raised its initial camera.
  EXPECT_EQ(VirtualCamera::Live(), handler.virtualCameras[0].Get());
  EXPECT_FLOAT_EQ(handler.ChangeCameraTo(3), 2);
  EXPECT_EQ(VirtualCamera::Live(), handler.virtualCameras[3].Get());
  // A change puts the former camera back to 10 and raises the new one to 11, so one camera stands
  // out and the enabling order doesn't matter.
  EXPECT_EQ(handler.virtualCameras[0]->priority, 10);
  EXPECT_EQ(handler.virtualCameras[3]->priority, 11);
  handler.ChangeCameraTo(3);  // again: it stays live
  EXPECT_EQ(VirtualCamera::Live(), handler.virtualCameras[3].Get());
  engine::LogCapture quiet;
  // There are four cameras, so index 7 is out of range: the live camera stays and the log gets a
  // warning.
  handler.ChangeCameraTo(7);
  EXPECT_EQ(VirtualCamera::Live(), handler.virtualCameras[3].Get());
  EXPECT_TRUE(quiet.Contains("camera 7", engine::LogLevel::Warning));
}

}  // namespace
