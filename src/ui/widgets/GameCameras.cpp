#include "ui/widgets/GameCameras.h"

#include <cmath>

#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "ui/widgets/CameraRig.h"
#include "ui/widgets/CameraShaker.h"
#include "ui/widgets/VirtualCameraHandler.h"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kFieldOfView = 60;
constexpr float kBlendSeconds = 1.2f;
// The running view: behind and above the runner, looking a little ahead of it.
const Vec3 kRunOffset{0, 9, -14};
const Vec3 kRunLookAhead{0, 0, 10};

engine::VirtualCamera& AddVirtualCamera(const char* name, GameObject& parent) {
  GameObject& object = World::Current().CreateGameObject(name, &parent.transform());
  engine::VirtualCamera& camera = object.AddComponent<engine::VirtualCamera>();
  camera.fieldOfView = kFieldOfView;
  return camera;
}

}  // namespace

GameCameras BuildGameCameras(GameObject& runner, GameObject& street, GameObject& tower,
                             GameObject& highScoreMarker) {
  World& world = World::Current();
  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  engine::SceneKit::AddCamera(cameraObject);
  cameraObject.GetComponent<engine::Camera>()->fieldOfView = kFieldOfView;
  engine::CameraBrain& brain = cameraObject.AddComponent<engine::CameraBrain>();
  brain.defaultBlend = kBlendSeconds;
  cameraObject.transform().SetPosition(runner.transform().Position() + kRunOffset);

  GameObject& rig = world.CreateGameObject("VirtualCameras");
  VirtualCameraHandler& handler = rig.AddComponent<VirtualCameraHandler>();
  handler.brain = brain;

  // Game camera: the framing keeps the runner where the old fixed offset showed it.
  engine::VirtualCamera& game = AddVirtualCamera("GameCamera", rig);
  game.follow = runner.transform();
  const engine::Quat runRotation = engine::LookRotation(kRunLookAhead - kRunOffset);
  game.transform().SetRotation(runRotation);
  const Vec3 inView = glm::inverse(runRotation) * -kRunOffset;
  auto& framing = game.gameObject().AddComponent<engine::FramingTransposer>();
  framing.cameraDistance = inView.z;
  framing.screenY =
      0.5f + 0.5f * inView.y / (inView.z * std::tan(glm::radians(kFieldOfView) * 0.5f));
  // Still until a knife cut shakes it: a quick, strong jolt that dies away.
  engine::CameraNoise& noise = game.gameObject().AddComponent<engine::CameraNoise>();
  noise.amplitudeGain = 0;
  noise.frequencyGain = 5;
  CameraShaker& shaker = game.gameObject().AddComponent<CameraShaker>();
  shaker.shakeCamera = game;
  shaker.cameraNoise = noise;
  shaker.intensity = 2;
  shaker.time = 0.35f;
  MovementCamera& movement = game.gameObject().AddComponent<MovementCamera>();
  movement.virtualCameraHandler = handler;

  // The tower rise: a raiser point on the tower that the raising camera follows.
  GameObject& raiserObject = world.CreateGameObject("CameraRaiser", &tower.transform());
  CameraRaiser& raiser = raiserObject.AddComponent<CameraRaiser>();
  raiser.virtualCameraHandler = handler;
  engine::VirtualCamera& raising = AddVirtualCamera("RaisingCamera", rig);
  raising.follow = raiserObject.transform();
  raising.lookAt = raiserObject.transform();
  raising.followOffset = {0, 4, -12};

  // Without a new best the view climbs to the marker, to show how far there was to go.
  engine::VirtualCamera& highScore = AddVirtualCamera("HighScoreCamera", rig);
  highScore.follow = highScoreMarker.transform();
  highScore.lookAt = highScoreMarker.transform();
  highScore.followOffset = {0, 2, -15};

  // The store street, seen from above its front.
  GameObject& streetView = world.CreateGameObject("BusinessView", &street.transform());
  streetView.transform().SetLocalPosition({0, 1, 7});  // the four stores mid-screen
  engine::VirtualCamera& business = AddVirtualCamera("BusinessCamera", rig);
  business.follow = street.transform();
  business.lookAt = streetView.transform();
  business.followOffset = {0, 10, -12};

  handler.virtualCameras = {game, raising, highScore, business};
  handler.initialCamera = game;
  return {&movement, &raiser};
}
