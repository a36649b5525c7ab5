#include "core/widgets/GameCameras.h"

#include "core/GameSettings.h"
#include "core/widgets/CameraDistanceController.h"
#include "core/widgets/CameraRaiser.h"
#include "core/widgets/CameraRevolver.h"
#include "core/widgets/CameraRig.h"
#include "core/widgets/CameraShaker.h"
#include "core/widgets/CameraTrackPoint.h"
#include "core/widgets/MovementCamera.h"
#include "core/widgets/VirtualCameraHandler.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kFieldOfView = 60;
// On a wide screen the views keep about the width they have on a tall one.
constexpr float kMaxHorizontalFieldOfView = 75;
// Short enough that the best-score view arrives at the marker within its second on screen.
constexpr float kBlendSeconds = 0.9f;

// ---- the run ---------------------------------------------------------------------------
// The game camera looks down the track at a fixed pitch and frames a point that hovers
// over the track ahead of the runner, at the tuned screen height: the runner stands low on
// the screen and the chain reaches up it towards the point.
constexpr float kRunPitch = 26;                   // degrees below the horizon
const Vec3 kTrackPointStart{0, 7, 0};             // from the runner, before the start
constexpr float kTrackPointFrontOffset = 5;       // further ahead once the run starts
constexpr float kTrackPointSmoothTime = 0.18f;    // the sideways lag
constexpr float kTrackPointXSensitivity = 0.75f;  // the view leans only part of the way
// Camera distance against the chain's reach (about 1.2 units a candle): a long chain pulls
// the camera back, so its swing stays in view and the runner rises off the bottom edge.
const Curve kDistanceByReach({{0, 15}, {12, 15.5f}, {35, 18}, {60, 21}, {120, 28}});

// ---- the level end ---------------------------------------------------------------------
// The tower rise: a little above the tower's top and in front of it, between the front
// stores (which stay behind the camera) and the back ones (just outside the view), with the
// scores of the wall beside the tower.
const Vec3 kRaisingOffset{0, 3, -10};
// Without a new best the view climbs to the marker, to show how far there was to go.
const Vec3 kHighScoreOffset{0, 2, -11};
// The store street, seen from above its front: the brand sign low, clear of the banner and
// the continue button, the back row and the tower between them, the wall closing the view.
const Vec3 kBusinessOffset{0, 14, -11};
const Vec3 kBusinessLookAt{0, 0, 4.8f};  // from the street
constexpr float kRevolvingPeriod = 8;

engine::VirtualCamera& AddVirtualCamera(const char* name, GameObject& parent) {
  GameObject& object = World::Current().CreateGameObject(name, &parent.transform());
  engine::VirtualCamera& camera = object.AddComponent<engine::VirtualCamera>();
  camera.fieldOfView = kFieldOfView;
  camera.maxHorizontalFieldOfView = kMaxHorizontalFieldOfView;
  return camera;
}

}  // namespace

GameCameras BuildGameCameras(GameObject& runner, GameObject& street, GameObject& tower,
                             GameObject& highScoreMarker, const GameSettings* settings) {
  World& world = World::Current();
  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  engine::SceneKit::AddCamera(cameraObject);
  cameraObject.GetComponent<engine::Camera>()->fieldOfView = kFieldOfView;
  engine::CameraBrain& brain = cameraObject.AddComponent<engine::CameraBrain>();
  brain.defaultBlend = kBlendSeconds;

  GameObject& rig = world.CreateGameObject("VirtualCameras");
  VirtualCameraHandler& handler = rig.AddComponent<VirtualCameraHandler>();
  handler.brain = brain;

  // The point the game camera follows; it moves after the runner in every update.
  GameObject& pointObject = world.CreateGameObject("CameraTrackPoint");
  pointObject.transform().SetPosition(runner.transform().Position() + kTrackPointStart);
  CameraTrackPoint& trackPoint = pointObject.AddComponent<CameraTrackPoint>();
  trackPoint._followTarget = runner.transform();
  trackPoint.cameraSmoothTime = kTrackPointSmoothTime;
  trackPoint.cameraXSensitivity = kTrackPointXSensitivity;
  trackPoint.frontOffset = kTrackPointFrontOffset;

  engine::VirtualCamera& game = AddVirtualCamera("GameCamera", rig);
  game.follow = pointObject.transform();
  game.transform().SetEulerAngles({kRunPitch, 0, 0});
  auto& framing = game.gameObject().AddComponent<engine::FramingTransposer>();
  framing.cameraDistance = kDistanceByReach.Evaluate(0);
  framing.screenY = settings ? settings->cameraScreenY : CameraDistanceController::kDefaultScreenY;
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
  CameraDistanceController& distance = game.gameObject().AddComponent<CameraDistanceController>();
  distance.movementCamera = movement;
  distance.gameSettings = settings;
  distance.scaleVsDistanceCurve = kDistanceByReach;
  cameraObject.transform().SetPosition(framing.Place(
      pointObject.transform().Position(), game.transform().Rotation(), kFieldOfView, Vec3(0), 0));

  // The tower rise: the raising camera follows a raiser point on the tower, in the heading
  // of the revolver above it, so the revolver's turn swings the view round the tower.
  GameObject& revolverObject = world.CreateGameObject("CameraRevolver", &tower.transform());
  CameraRevolver& revolver = revolverObject.AddComponent<CameraRevolver>();
  revolver.virtualCameraHandler = handler;
  revolver.revolvingPeriod = kRevolvingPeriod;
  GameObject& raiserObject = world.CreateGameObject("CameraRaiser", &revolverObject.transform());
  CameraRaiser& raiser = raiserObject.AddComponent<CameraRaiser>();
  raiser.virtualCameraHandler = handler;
  engine::VirtualCamera& raising = AddVirtualCamera("RaisingCamera", rig);
  raising.follow = raiserObject.transform();
  raising.lookAt = raiserObject.transform();
  raising.followOffset = kRaisingOffset;
  raising.offsetInTargetHeading = true;

  engine::VirtualCamera& highScore = AddVirtualCamera("HighScoreCamera", rig);
  highScore.follow = highScoreMarker.transform();
  highScore.lookAt = highScoreMarker.transform();
  highScore.followOffset = kHighScoreOffset;

  GameObject& streetView = world.CreateGameObject("BusinessView", &street.transform());
  streetView.transform().SetLocalPosition(kBusinessLookAt);
  engine::VirtualCamera& business = AddVirtualCamera("BusinessCamera", rig);
  business.follow = street.transform();
  business.lookAt = streetView.transform();
  business.followOffset = kBusinessOffset;

  handler.virtualCameras = {game, raising, highScore, business};
  handler.initialCamera = game;
  return {&movement, &raiser, &trackPoint, &distance, &revolver};
}
