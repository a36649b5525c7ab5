#include "backends/headless/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "candles/CollectableCandle.h"
#include "candles/Coin.h"
#include "flow/GameScenes.h"
#include "flow/GameSettings.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "platform/physics/RigidBody.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kPressInterval = 0.5;      // a person does not press every frame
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
  Steer(state);
}

void AutoplayBot::Steer(engine::InputState& state) {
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
  const float targetX = ChooseTargetX(at);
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

float AutoplayBot::ChooseTargetX(const engine::Vec3& runnerAt) const {
  engine::World& world = engine::World::Current();
  // Candles are taken by the chain's front, which runs ahead of the runner.
  float front = runnerAt.z;
  if (FrontStackMovementManager* chain = FrontStackMovementManager::Instance()) {
    if (!chain->stackable.empty()) {
      if (engine::RigidBody* last = chain->stackable.back().Get()) front = last->Position().z;
    }
  }
  float best = std::numeric_limits<float>::max();
  float targetX = 0;
  bool found = false;
  for (CollectableCandle* candle : world.FindObjectsOfType<CollectableCandle>()) {
    if (!candle->collectable) continue;
    const engine::Vec3 p = candle->transform().Position();
    const float ahead = p.z - front;
    if (ahead > 0.5f && ahead < 40 && ahead < best) {
      best = ahead;
      targetX = p.x;
      found = true;
    }
  }
  if (found) return targetX;
  // No candle in sight: coins, which only the runner itself takes.
  for (Coin* coin : world.FindObjectsOfType<Coin>()) {
    const engine::Vec3 p = coin->transform().Position();
    const float ahead = p.z - runnerAt.z;
    if (ahead > 1 && ahead < 45 && ahead < best) {
      best = ahead;
      targetX = p.x;
    }
  }
  return targetX;
}
