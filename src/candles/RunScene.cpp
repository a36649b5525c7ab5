#include "candles/RunScene.h"

#include "candles/CandleAssets.h"
#include "candles/CandleManager.h"
#include "candles/PriceManager.h"
#include "candles/PriceTagPositioner.h"
#include "candles/StartingChain.h"
#include "core/widgets/CameraDistanceController.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "movement/SwerveTutorial.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Text3D.h"

void BuildRunScene(const RunSceneParts& parts) {
  engine::World& world = engine::World::Current();
  engine::RigidBody* runnerBody = parts.runner.GetComponent<engine::RigidBody>();
  auto* movement = parts.runner.GetComponent<PlayerMovementController>();
  auto* frontStack = parts.managers.GetComponent<FrontStackMovementManager>();
  auto* price = parts.managers.GetComponent<PriceManager>();
  assert(runnerBody && movement && frontStack && price &&
         "BuildRunScene needs the runner's body and controller and both managers first");

  movement->_rigidbody = runnerBody;
  movement->frontStackMovementManager = frontStack;

  frontStack->playerRigidbody = runnerBody;
  frontStack->gameSettings = parts.settings;
  frontStack->playerMovementController = movement;
  // The rig brings its own distance controller; a bare camera gets a plain one.
  auto* distance = parts.camera.GetComponent<CameraDistanceController>();
  frontStack->cameraDistanceController =
      distance ? distance : &parts.camera.AddComponent<CameraDistanceController>();
  frontStack->yOffsets.assign(kChainOffsetSlots, 0.0f);

  CandleManager& candles = parts.managers.AddComponent<CandleManager>();
  candles._candleDataArray = CandleAssets::DefaultCandleData();
  candles._candleMainMaterial = CandleAssets::SharedWaxMaterial();

  // The starting candles: copies of one template, shown as a row before the start.
  StartingChain& start = parts.managers.AddComponent<StartingChain>();
  start.gameSettings = parts.settings;
  start.runner = runnerBody;
  start.MakeCandleTemplate();

  // The tag rides beside the runner, by the foot of the chain: it moves with the chain on
  // screen and covers none of it.
  engine::GameObject& tag = world.CreateGameObject("PriceTag");
  tag.transform().SetPosition(runnerBody->Position() + engine::Vec3(2.5f, 1.0f, 0.6f));
  engine::Text3D& text = tag.AddComponent<engine::Text3D>();
  text.SetText(PriceManager::PriceText(0));
  text.fontSize = 11;
  text.color = engine::Color{0.3f, 0.16f, 0.08f, 1};  // dark on the light track
  tag.AddComponent<PriceTagPositioner>().follow = parts.runner.transform();
  price->priceText = text;
  price->frontStackMovementManager = frontStack;

  engine::GameObject& hand = world.CreateGameObject("Hand", &parts.tutorial.transform());
  hand.transform().SetLocalPosition({0, -600, 0});
  SwerveTutorial& tutorial = parts.tutorial.AddComponent<SwerveTutorial>();
  tutorial.handTransform = hand.transform();
}
