#include "backends/headless/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "backends/headless/AutoplayLanes.h"
#include "flow/GameScenes.h"
#include "flow/GameSettings.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kPressInterval = 0.5;     // a person does not press every frame
constexpr double kStoreLookSeconds = 1.0;  // looks at the stores before leaving them
}  // namespace

bool AutoplayBot::ControlShown(const char* name) {
  engine::GameObject* object = engine::World::Current().FindGameObject(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->CanBePressed();
}

void AutoplayBot::Poll(double realTime, engine::InputState& state) {
  SessionManager* session = SessionManager::Instance();
  if (!session) return;
  auto press = [&](const char* name) {
    if (realTime - _lastPress < kPressInterval) return;
    _lastPress = realTime;
    engine::ApplyInputEvent({realTime, engine::ScriptedEvent::Kind::Press, name, {}}, state);
  };

  // ---- ui: a menu that opened by itself before the run (the shop on chosen levels, the
  // brand popup) holds the start back; close it as a player would.
  if (session->IsWaitingForStartInput()) {
    for (const char* close : {GameScenes::kShopCloseButton, GameScenes::kBrandCloseButton,
                              GameScenes::kSettingsCloseButton}) {
      if (ControlShown(close)) {
        press(close);
        return;
      }
    }
  }
  // ---- end ui
  if (session->IsWaitingForStartInput() && ControlShown(GameScenes::kStartButton)) {
    press(GameScenes::kStartButton);
    return;
  }
  if (ControlShown(GameScenes::kBusinessPassedButton)) {
    if (_businessShownAt < 0) _businessShownAt = realTime;
    if (realTime - _businessShownAt >= kStoreLookSeconds) press(GameScenes::kBusinessPassedButton);
    return;
  }
  _businessShownAt = -1;
  Steer(state, realTime);
}

void AutoplayBot::Steer(engine::InputState& state, double realTime) {
  PlayerMovementController* runner = PlayerMovementController::Instance();
  const engine::Vec2 centre = state.screenSize * 0.5f;
  if (!runner || !runner->IsMoving() || runner->GetSpeed() <= 0 || !runner->gameSettings) {
    if (_fingerDown) {
      engine::ApplyInputEvent({0, engine::ScriptedEvent::Kind::TouchUp, "", centre}, state);
      _fingerDown = false;
    }
    return;
  }
  const engine::Vec3 at = runner->transform().Position();
  const float targetX = ChooseTargetX(at, realTime);
  if (!_fingerDown) {
    engine::ApplyInputEvent({0, engine::ScriptedEvent::Kind::TouchDown, "", centre}, state);
    _fingerDown = true;
    return;
  }
  const GameSettings& settings = *runner->gameSettings;
  // A drag across the whole screen moves the steering target by 25 units at sensitivity 1.
  const float pixelsPerUnit =
      state.screenSize.x / (25.0f * std::max(0.01f, settings.controllerSensitivity));
  // Drag by what the steering target still misses, a little at a time, as a thumb would.
  const float missing = (targetX - runner->TargetXOffset()) * pixelsPerUnit;
  const float step = std::clamp(missing * 0.5f, -60.0f, 60.0f);
  if (std::abs(step) < 0.5f) return;
  const engine::Vec2 finger = state.touches.empty() ? centre : state.touches[0].position;
  engine::ApplyInputEvent(
      {0, engine::ScriptedEvent::Kind::TouchMove, "", finger + engine::Vec2(step, 0)}, state);
}

float AutoplayBot::ChooseTargetX(const engine::Vec3& runnerAt, double realTime) {
  // Candles are taken by the chain's front, which runs ahead of the runner; hazards meet
  // every candle of the chain.
  float front = runnerAt.z;
  int length = 0;
  if (FrontStackMovementManager* chain = FrontStackMovementManager::Instance()) {
    length = chain->GetStackableCount();
    if (!chain->stackable.empty()) {
      if (engine::RigidBody* last = chain->stackable.back().Get()) front = last->Position().z;
    }
  }
  PlayerMovementController* runner = PlayerMovementController::Instance();
  const GameSettings* settings = runner ? runner->gameSettings : nullptr;
  const float current = runner ? runner->TargetXOffset() : 0.0f;
  const float minX = settings ? settings->minPlayerX : -4.5f;
  const float maxX = settings ? settings->maxPlayerX : 4.5f;
  return AutoplayLanes::Choose(_lanes.Features(realTime), runnerAt, front, length, current, minX,
                               maxX);
}
