/*
 * Watches the runner's forward speed and swaps between two sets of looping tweens when it crosses
 * the threshold. Start must come first, since it records the body's rest position that both sets
 * return to. Each set begins by killing the previous tweens, because the endless loops would
 * otherwise keep pulling on the same parts.
 */
#include "movement/RunnerAnimator.h"

#include "movement/PlayerMovementController.h"
#include "platform/tween/Tweens.h"

namespace {

// Below this forward speed the worker stands.
constexpr float kRunningSpeed = 0.05f;
constexpr float kSettleSeconds = 0.25f;
constexpr float kBreathSeconds = 1.4f;

// Jumps to `from` first, so that the yoyo swings between exactly these two angles whatever pose
// the part was in.
void Swing(engine::Transform* part, float from, float to, float seconds) {
  if (!part) return;
  part->SetLocalEulerAngles({from, 0, 0});
  engine::DOLocalRotate(*part, {to, 0, 0}, seconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void Settle(engine::Transform* part, float angle) {
  if (part)
    engine::DOLocalRotate(*part, {angle, 0, 0}, kSettleSeconds).SetEase(engine::Ease::OutQuad);
}

}  // namespace

void RunnerAnimator::Start() {
  if (body) _bodyRest = body->LocalPosition();
  _started = true;
  Stand();
}

void RunnerAnimator::Update() {
  if (!_started) return;
  const bool running = movement && movement->GetSpeed() > kRunningSpeed;
  // Acts on a change alone; restarting the tweens each frame would hold the limbs at the start of
  // their swing.
  if (running == _running) return;
  _running = running;
  if (running) {
    Run();
  } else {
    Stand();
  }
}

void RunnerAnimator::KillMoves() {
  for (engine::Transform* part :
       {body.Get(), torso.Get(), leftLeg.Get(), rightLeg.Get(), leftArm.Get(), rightArm.Get()}) {
    if (part) engine::DOKill(*part);
  }
}

void RunnerAnimator::Run() {
  KillMoves();
  // Legs in opposite strides, the arms pumping a little on the chain against them, the
  // body rising at each step, and the torso leaning into the push.
  Swing(leftLeg.Get(), -strideDegrees, strideDegrees, stepSeconds);
  Swing(rightLeg.Get(), strideDegrees, -strideDegrees, stepSeconds);
  // With a reach of 72 the left arm goes from -65 to -79 degrees while the right goes from -79 to
  // -65.
  Swing(leftArm.Get(), -reachDegrees + 7, -reachDegrees - 7, stepSeconds);
  Swing(rightArm.Get(), -reachDegrees - 7, -reachDegrees + 7, stepSeconds);
  Settle(torso.Get(), leanDegrees);
  if (engine::Transform* hips = body.Get()) {
    // Back to rest first, or a bob cut off halfway would shift the next one upward.
    hips->SetLocalPosition(_bodyRest);
    // Half a step up and half a step down: 0.085 s each for a 0.17 s step, so one bob per step.
    engine::DOLocalMove(*hips, _bodyRest + engine::Vec3(0, 0.07f, 0), stepSeconds * 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void RunnerAnimator::Stand() {
  KillMoves();
  Settle(leftLeg.Get(), 0);
  Settle(rightLeg.Get(), 0);
  // The arms drop a little when standing: 72 * 0.8 puts them at -57.6 degrees.
  Settle(leftArm.Get(), -reachDegrees * 0.8f);
  Settle(rightArm.Get(), -reachDegrees * 0.8f);
  if (engine::Transform* hips = body.Get()) {
    engine::DOLocalMove(*hips, _bodyRest, kSettleSeconds);
  }
  // A slow breath: the torso rocks a few degrees over the chain.
  if (engine::Transform* chest = torso.Get()) {
    engine::DOLocalRotate(*chest, {6, 0, 0}, kBreathSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}
