#include "backends/headless/AutoplayBot.h"

#include <cmath>
#include <limits>

#include "candles/Coin.h"
#include "flow/GameScenes.h"
#include "flow/GameSettings.h"
#include "flow/SessionManager.h"
#include "movement/PlayerMovementController.h"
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
  // Aim for the nearest coin ahead; otherwise hold the middle of the track.
  float targetX = 0;
  float best = std::numeric_limits<float>::max();
  for (Coin* coin : engine::World::Current().FindObjectsOfType<Coin>()) {
    engine::Vec3 p = coin->transform().Position();
    float ahead = p.z - at.z;
    if (ahead > 1 && ahead < 45 && ahead < best) {
      best = ahead;
      targetX = p.x;
    }
  }
  if (!_fingerDown) {
    engine::ApplyInputEvent({0, engine::ScriptedEvent::Kind::TouchDown, "", centre}, state);
    _fingerDown = true;
    return;
  }
  const GameSettings& settings = *runner->gameSettings;
  const float trackWidth = settings.maxPlayerX - settings.minPlayerX;
  const float pixelsPerUnit = state.screenSize.x / trackWidth /
                              std::max(0.01f, settings.controllerSensitivity);
  // The runner steers toward a target the drag moves; drag by what is missing, a little
  // at a time, as a thumb would.
  const float missing = (targetX - at.x) * pixelsPerUnit;
  const float step = std::clamp(missing * 0.25f, -40.0f, 40.0f);
  if (std::abs(step) < 0.5f) return;
  const engine::Vec2 finger = state.touches.empty() ? centre : state.touches[0].position;
  engine::ApplyInputEvent(
      {0, engine::ScriptedEvent::Kind::TouchMove, "", finger + engine::Vec2(step, 0)}, state);
}
