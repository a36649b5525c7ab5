/*
 * Plays the game by feeding scripted events into the input state. Each Poll tries the screens in a
 * fixed order (popups, start, store street, end card) and stops at the first that claims the
 * frame; Steer runs when none does. All presses share one timer, so a screen can claim a frame
 * without a press going out. Steer keeps one finger down and drags it toward the X that
 * ChooseTargetX gets from AutoplayLanes.
 */
#include "backends/headless/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "backends/headless/AutoplayLanes.h"
#include "core/ControlNames.h"
#include "core/GameSettings.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "platform/Pressable.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kPressInterval = 0.5;     // a person does not press every frame
constexpr double kStoreLookSeconds = 1.0;  // looks at the stores before leaving them
// The thumb's moves, in track units: at most this far a frame, and none smaller than this.
// Measured on the track, not the screen, so the bot plays alike at every window size.
constexpr float kLongestStep = 60.0f * 25.0f / 1080.0f;
// In numbers, the longest step is about 1.39 units and the shortest about 0.012.
constexpr float kShortestStep = 0.5f * 25.0f / 1080.0f;
}  // namespace

bool AutoplayBot::ControlShown(const std::string& name) {
  engine::GameObject* object = engine::World::Current().FindGameObject(name);
  if (!object || !object->ActiveInHierarchy()) return false;
  // UI buttons and the street's buttons in the world alike.
  const engine::Pressable* control = engine::FindPressable(*object);
  return control && control->CanBePressed();
}

int AutoplayBot::AffordableStore() {
  SessionManager* session = SessionManager::Instance();
  const GameSettings* settings = session ? session->gameSettings : nullptr;
  if (!settings) return -1;
  int best = -1;
  for (int i = 0; i < int(settings->storePrices.size()); ++i) {
    // The price index doubles as the suffix of the button's name, so the two must stay in the same
    // order. No balance is read: a store counts when its button can be pressed.
    if (!ControlShown(ControlNames::kStoreBuyButton + std::to_string(i))) continue;
    // Strictly less, so a tie keeps the lower index: prices 300, 200, 200 give store 1.
    if (best < 0 || settings->storePrices[size_t(i)] < settings->storePrices[size_t(best)])
      best = i;
  }
  return best;
}

bool AutoplayBot::ActOnLevelEnd(const std::function<bool(const std::string&)>& press) {
  SessionManager* session = SessionManager::Instance();
  // Once a choice has gone through for this session, the card no longer claims the frame.
  if (!session || session->Id() == _actedOnSession) return false;
  if (ControlShown(ControlNames::kRetryButton)) {
    // The session is marked only if the press got past the timer. Otherwise the card still claims
    // the frame and the press is tried again on the next Poll.
    if (press(ControlNames::kRetryButton)) _actedOnSession = session->Id();
    return true;
  }
  const AdSimulation& ads = VNAdvertisementManager::Instance().Simulation();
  // The multiplier is chosen only when the simulated video is available and would finish;
  // otherwise the bot falls through to the next button.
  const bool videoPays =
      ads.rewardedAvailable && ads.rewardedResult == VNRewardedAdResult::Finished;
  if (videoPays && ControlShown(ControlNames::kMultiplierButton)) {
    if (press(ControlNames::kMultiplierButton)) _actedOnSession = session->Id();
    return true;
  }
  if (ControlShown(ControlNames::kNextButton)) {
    if (press(ControlNames::kNextButton)) _actedOnSession = session->Id();
    return true;
  }
  return false;
}

void AutoplayBot::Poll(double realTime, engine::InputState& state) {
  SessionManager* session = SessionManager::Instance();
  if (!session) return;
  std::function<bool(const std::string&)> press = [&](const std::string& name) {
    // After a press at 10.0, one at 10.3 is refused and one at 10.5 goes out. Callers use the
    // result to change their own state only after a real press.
    if (realTime - _lastPress < kPressInterval) return false;
    _lastPress = realTime;
    engine::ApplyInputEvent({realTime, engine::ScriptedEvent::Kind::Press, name, {}}, state);
    return true;
  };

  // Popups that open by themselves before the start.
  for (const char* close : {ControlNames::kPopupBackButton, ControlNames::kBrandCloseButton,
                            ControlNames::kShopCloseButton}) {
    if (ControlShown(close)) {
      press(close);
      // Returns even when the press was refused, so nothing behind an open popup is pressed
      // meanwhile.
      return;
    }
  }
  if (session->IsWaitingForStartInput() && ControlShown(ControlNames::kStartButton)) {
    press(ControlNames::kStartButton);
    return;
  }
  if (ControlShown(ControlNames::kBusinessPassedButton)) {
    // A negative time means the street was not showing before: this visit starts its own look time
    // and may buy again.
    if (_businessShownAt < 0) {
      _businessShownAt = realTime;
      _storeBought = false;
    }
    if (realTime - _businessShownAt < kStoreLookSeconds) return;
    // One purchase per visit: after it the store is -1 and the bot goes on to leave, once the
    // press timer allows.
    const int store = _storeBought ? -1 : AffordableStore();
    if (store >= 0) {
      if (press(ControlNames::kStoreBuyButton + std::to_string(store))) _storeBought = true;
      return;
    }
    press(ControlNames::kBusinessPassedButton);
    return;
  }
  // Reached only when the street's button is not showing, so the next visit starts afresh.
  _businessShownAt = -1;
  if (ActOnLevelEnd(press)) return;
  Steer(state, realTime);
}

void AutoplayBot::Steer(engine::InputState& state, double realTime) {
  PlayerMovementController* runner = PlayerMovementController::Instance();
  const engine::Vec2 centre = state.screenSize * 0.5f;
  if (!runner || !runner->IsMoving() || runner->GetSpeed() <= 0 || !runner->gameSettings) {
    // The flag makes the lift happen once, not on every frame the runner stands still.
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
    // Touching down takes a frame of its own; dragging begins with the next Poll.
    return;
  }
  // Drag by what the steering target still misses, a little at a time, as a thumb would.
  const float step =
      std::clamp((targetX - runner->TargetXOffset()) * 0.5f, -kLongestStep, kLongestStep);
  // Half the miss is taken per frame: 1 unit off gives 0.5, while 4 units off would give 2 and is
  // cut to about 1.39. Ignoring tiny steps keeps the finger from trembling around the target.
  if (std::abs(step) < kShortestStep) return;
  // A drag across the whole screen moves the steering target by 25 units at sensitivity 1.
  const GameSettings& settings = *runner->gameSettings;
  // On a screen 1080 wide at sensitivity 1 this is 43.2 pixels per unit, so a step of 0.5 drags
  // 21.6 pixels. The 0.01 floor prevents a division by zero.
  const float pixelsPerUnit =
      state.screenSize.x / (25.0f * std::max(0.01f, settings.controllerSensitivity));
  // The drag continues from where the finger is now, since each move sends an absolute position.
  const engine::Vec2 finger = state.touches.empty() ? centre : state.touches[0].position;
  engine::ApplyInputEvent({0, engine::ScriptedEvent::Kind::TouchMove, "",
                           finger + engine::Vec2(step * pixelsPerUnit, 0)},
                          state);
}

float AutoplayBot::ChooseTargetX(const engine::Vec3& runnerAt, double realTime) {
  // Candles are taken by the chain's front, which runs ahead of the runner; hazards meet
  // every candle of the chain.
  float front = runnerAt.z;
  int length = 0;
  if (FrontStackMovementManager* chain = FrontStackMovementManager::Instance()) {
    length = chain->GetStackableCount();
    if (!chain->stackable.empty()) {
      // The last entry of `stackable` is taken as the chain's front. With no chain, an empty one
      // or an expired reference, the front stays at the runner's own z.
      if (engine::RigidBody* last = chain->stackable.back().Get()) front = last->Position().z;
    }
  }
  PlayerMovementController* runner = PlayerMovementController::Instance();
  const GameSettings* settings = runner ? runner->gameSettings : nullptr;
  const float current = runner ? runner->TargetXOffset() : 0.0f;
  // Without a runner or its settings the lanes span -4.5 to 4.5.
  const float minX = settings ? settings->minPlayerX : -4.5f;
  const float maxX = settings ? settings->maxPlayerX : 4.5f;
  return AutoplayLanes::Choose(_lanes.Features(realTime), runnerAt, front, length, current, minX,
                               maxX);
}
