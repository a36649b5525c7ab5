/*
 * Builds a small world in which movement, stacking and pricing can be stepped frame by frame with
 * known settings. The fixture's constructor creates the runner and the managers and links them by
 * pointer, but runs no frame. A test then adds pickups or chain candles, queues finger movement in
 * the DragInput and calls Step, after which it reads the components directly. Runner, stack and
 * candles are all given the address of the one settings object, so a test changes values there.
 */
#pragma once
// A small run scene for movement and candle tests: a runner with its swerve, the front
// stack, the price manager with its tag, feedback and a camera reach, on settings the test
// owns. Candles come from the game's own CandleFactory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "candles/CandleAssets.h"
#include "candles/CandleFactory.h"
#include "candles/CollectableCandle.h"
#include "candles/PriceManager.h"
#include "candles/Rolling.h"
#include "core/GameSettings.h"
#include "core/widgets/CameraDistanceController.h"
#include "core/widgets/FeedbackManager.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "movement/SwerveInputManager.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Text3D.h"

namespace testsupport {

/// The first finger: down from the first frame, moved by what the test queues per frame.
class DragInput final : public engine::InputSource {
 public:
  bool fingerDown = true;
  // Movements add up until the next poll: Drag(10) and Drag(5) before one step give a delta of 15
  // and move the finger from x 540 to 555.
  void Drag(float dx, float dy = 0) { _pending += engine::Vec2(dx, dy); }
  void Poll(double, engine::InputState& state) override {
    // With the finger up the touch just disappears, without an ending phase. The queued movement
    // is kept and applied at the first poll after the finger is down again.
    if (!fingerDown) {
      state.touches.clear();
      return;
    }
    if (state.touches.empty())
      state.touches.push_back({0, {540, 400}, {0, 0}, engine::TouchPhase::Began});
    engine::Touch& t = state.touches[0];
    // Written even when nothing is queued, so a resting finger reports a zero delta instead of
    // repeating the last one.
    t.deltaPosition = _pending;
    t.position += _pending;
    // Movement queued before the very first poll replaces Began with Moved in that same poll.
    if (_pending != engine::Vec2(0)) t.phase = engine::TouchPhase::Moved;
    // Each queued movement counts for one frame only.
    _pending = engine::Vec2(0);
  }

 private:
  engine::Vec2 _pending{0};
};

/// Settings with round numbers, so expected values can be worked out by hand.
inline GameSettings RunSettings() {
  // Fields not set below keep the defaults of GameSettings.
  GameSettings s;
  s.minPlayerX = -4.5f;
  s.maxPlayerX = 4.5f;
  s.playerHorizontalSpeed = 10;
  s.initialPlayerSpeed = 25;
  s.minZSpeed = 5;
  s.maxZSpeed = 40;
  s.controllerSensitivity = 1;
  s.frontStackMaxXDistance = 0.8f;
  s.frontStackXReachDuration = 0.08f;
  s.frontStackMaxXVelocity = 60;
  s.playerPoolSpeed = 15;
  s.playerSlowSpeed = 12;
  s.priceAdditionPerLayer = 5;
  s.priceAdditionPerTexture = 10;
  s.priceAdditionPerMesh = 15;
  s.priceAdditionForPackaging = 20;
  s.scoreMultiplier = 2;
  s.ribbonTweenTime = 0.4f;
  s.totalMeltDuration = 1;
  s.poolRepairDuration = 0.5f;
  s.drowningTweenDuration = 0.25f;
  s.canFailGame = false;
  s.chainBreakVelocity = {0, 6, 8};
  s.losePieceThrowVelocity = 6;
  s.losePieceThrowDuration = 1;
  s.shakingYVelocity = 40;
  s.shakingZVelocity = 40;
  return s;
}

class RunFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  engine::World world;
  GameSettings settings = RunSettings();
  DragInput drag;
  // These point at objects created in the world, and the fixture does not delete them.
  engine::GameObject* runner = nullptr;
  engine::RigidBody* runnerBody = nullptr;
  SwerveInputManager* swerve = nullptr;
  PlayerMovementController* movement = nullptr;
  FrontStackMovementManager* stack = nullptr;
  PriceManager* price = nullptr;
  engine::Text3D* tag = nullptr;
  FeedbackManager* feedback = nullptr;
  CameraDistanceController* camera = nullptr;

  RunFixture() {
    world.SetInputSource(&drag);
    engine::GameObject& managers = world.CreateGameObject("Managers");
    feedback = &managers.AddComponent<FeedbackManager>();
    camera = &managers.AddComponent<CameraDistanceController>();

    runner = &world.CreateGameObject("Player");
    runner->SetTag("Player");
    runnerBody = &runner->AddComponent<engine::RigidBody>();
    runnerBody->isKinematic = true;
    runnerBody->useGravity = false;
    swerve = &runner->AddComponent<SwerveInputManager>();
    movement = &runner->AddComponent<PlayerMovementController>();
    movement->inputManager = swerve;
    movement->gameSettings = &settings;

    stack = &managers.AddComponent<FrontStackMovementManager>();
    stack->playerRigidbody = runnerBody;
    stack->gameSettings = &settings;
    stack->playerMovementController = movement;
    stack->cameraDistanceController = camera;
    stack->yOffsets.assign(64, 0.0f);
    // The stack and the movement controller refer to each other, so this link has to wait until
    // both exist.
    movement->frontStackMovementManager = stack;

    engine::GameObject& tagObject = world.CreateGameObject("PriceTag");
    tag = &tagObject.AddComponent<engine::Text3D>();
    price = &managers.AddComponent<PriceManager>();
    price->priceText = *tag;
    price->frontStackMovementManager = stack;
  }

  // Members are destroyed in reverse order, so drag goes before world; the world must let go of it
  // first.
  ~RunFixture() override { world.SetInputSource(nullptr); }

  void Step(int frames = 1, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
  }

  /// A pickup lying on the track at (x, z).
  CollectableCandle& AddPickup(float x, float z, const std::string& name = "candle") {
    engine::GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition({x, 0, z});
    // Uses the first entry of the default candle data, so that list must not be empty.
    CollectableCandle& candle =
        CandleFactory::Build(object, CandleAssets::DefaultCandleData().front());
    // Set after Build, on the candle and on its rolling component separately, so that both use the
    // test's values.
    candle.gameSettings = &settings;
    candle.rolling->gameSettings = &settings;
    return candle;
  }

  /// A candle already in the chain, at its front end.
  CollectableCandle& AddChainCandle(const std::string& name = "candle") {
    // The count is read before this candle joins: with an empty stack it is placed at z 2, with
    // three stackables at z 5.
    CollectableCandle& candle = AddPickup(0, 2.0f + stack->GetStackableCount(), name);
    candle.JoinChain();
    return candle;
  }

  std::vector<CollectableCandle*> AddChain(int count) {
    std::vector<CollectableCandle*> out;
    // Candles are named c0, c1 and so on in joining order, which is also the order of the result.
    // A second call starts again at c0.
    for (int i = 0; i < count; ++i) out.push_back(&AddChainCandle("c" + std::to_string(i)));
    return out;
  }

  int HapticCount(HapticTypes type) const {
    int n = 0;
    // The comparison adds 1 for each match, over everything the feedback manager lists as played.
    for (HapticTypes t : feedback->Played()) n += t == type;
    return n;
  }
};

}  // namespace testsupport
