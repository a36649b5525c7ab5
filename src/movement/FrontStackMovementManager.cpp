/*
 * Keeps an ordered chain of candles, places it behind one another's lead each frame, and changes
 * it as candles join, break off or finish. Placement starts at the runner and works outward, each
 * candle taking its target from its neighbour and its extra height from yOffsets, which the dip
 * coroutines write. Membership changes keep the candle list and its smoothing state in step, then
 * report the new reach to the camera; removals first check whether the level is lost. Pool dips
 * and slow-downs both act on the runner's speed. Once the level-end tween starts, placement stops
 * for good.
 */
#include "movement/FrontStackMovementManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "candles/CollectableCandle.h"
#include "candles/Rolling.h"
#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/widgets/CameraDistanceController.h"
#include "core/widgets/FeedbackManager.h"
#include "movement/PlayerMovementController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

using engine::RigidBody;
using engine::Vec2;
using engine::Vec3;

namespace {
// Gives null for a missing body as well as for a body without the component, so callers need one
// test.
CollectableCandle* CandleOf(const RigidBody* body) {
  return body ? body->gameObject().GetComponent<CollectableCandle>() : nullptr;
}
}  // namespace

void FrontStackMovementManager::Awake() {
  Singleton<FrontStackMovementManager>::Awake();
  _feedbackManager = engine::World::Current().FindObjectOfType<FeedbackManager>();
}

// ---- placement ---------------------------------------------------------------------

void FrontStackMovementManager::Refresh() {
  // After the level-end tween has started, placing the chain here would overwrite the positions
  // the tween sets.
  if (stackable.empty() || _levelEndTween) return;
  auto offsetAt = [this](size_t i) { return i < yOffsets.size() ? yOffsets[i] : 0.0f; };
  stackableVelocity[0] = MoveRigidbodyTowardsPosition(stackable[0], playerRigidbody,
                                                      stackableVelocity[0], offsetAt(0));
  // Runs from the runner outward because candle i takes its target from candle i - 1.
  for (size_t i = 1; i < stackable.size(); ++i) {
    stackableVelocity[i] = MoveRigidbodyTowardsPosition(stackable[i], stackable[i - 1],
                                                        stackableVelocity[i], offsetAt(i));
  }
}

Vec2 FrontStackMovementManager::MoveRigidbodyTowardsPosition(const Body& main, const Body& target,
                                                             Vec2 velocity, float yOffset) const {
  RigidBody* mainBody = main.Get();
  RigidBody* targetBody = target.Get();
  // With a body or the settings missing, the candle stays where it is and its smoothing state is
  // handed back unchanged.
  if (!mainBody || !targetBody || !gameSettings) return velocity;
  engine::Transform& mainTransform = mainBody->transform();
  // Both Z scales go into the spacing: with 0.5 each and the target at z = 10, the candle is put
  // at z = 11.
  const float a = mainTransform.LocalScale().z;
  const float b = targetBody->transform().LocalScale().z;
  const Vec3 position = mainTransform.Position();

  float restingHeight = 0;
  const Rolling* rolling = mainBody->gameObject().GetComponent<Rolling>();
  if (rolling && !rolling->GetVertical()) {
    // A lying candle rests at the height of its own Z scale; anything else is measured by its
    // rendered box below.
    restingHeight = a;
  } else {
    const engine::MeshRenderer* renderer =
        mainBody->gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) return velocity;
    // Repeated every frame this settles the bottom of the box at yOffset / 2.
    const float bottom = renderer->WorldBounds().Min().y;
    // The box bottom is driven to the ground without knowing the pivot: at y = 1 with the bottom
    // at 0.2 the goal is 0.6, which is lower, and the goal stops moving once the bottom reaches 0.
    restingHeight = position.y - 2 * bottom;
  }

  const Vec3 targetPosition = targetBody->Position();
  // Finished candles steer to the middle of the track.
  const float tx = IsFinished(mainBody) ? 0.0f : targetPosition.x;
  Vec2 placed = engine::SmoothDamp(Vec2(position.x, position.y), Vec2(tx, restingHeight + yOffset),
                                   velocity, gameSettings->frontStackXReachDuration,
                                   gameSettings->frontStackMaxXVelocity, engine::Time::DeltaTime());
  const float maxDistance = gameSettings->frontStackMaxXDistance;
  // Caps the sideways lag behind the target: with tx = 1 and a limit of 0.5, a smoothed x of 2
  // becomes 1.5. Only the position is clamped, not the smoothing state.
  if (std::abs(placed.x - tx) > maxDistance) {
    placed.x = placed.x > tx ? tx + maxDistance : tx - maxDistance;
  }
  // Along Z the chain is rigid: each candle stands exactly a + b ahead of the one behind.
  mainTransform.SetPosition(Vec3(placed.x, placed.y, targetPosition.z + a + b));
  return velocity;
}

// Compares pointers, so a candle listed twice does no harm here. The caller has already ruled out
// a null body, so an empty entry cannot match.
bool FrontStackMovementManager::IsFinished(const RigidBody* body) const {
  for (const Body& finished : finishedRbs) {
    if (finished.Get() == body) return true;
  }
  return false;
}

// ---- membership --------------------------------------------------------------------

int FrontStackMovementManager::FindStackable(const Body& candle) const {
  // A null reference is never a member, even if the chain held a null entry.
  if (candle.Id().IsNull()) return -1;
  for (size_t i = 0; i < stackable.size(); ++i) {
    if (stackable[i] == candle) return static_cast<int>(i);
  }
  return -1;
}

void FrontStackMovementManager::AddToEnd(Body newObject) {
  if (!newObject) return;
  stackable.push_back(newObject);
  // Every insertion or removal must touch both vectors at the same index, or candles would take
  // over each other's smoothing state.
  stackableVelocity.emplace_back(0);
  if (CollectableCandle* candle = CandleOf(newObject.Get())) candle->FixRotationVertical();
  RefreshCameraDistance();
}

void FrontStackMovementManager::AddAfterSegment(Body newObject, Body objectToAddAfter) {
  if (!newObject) return;
  const int k = FindStackable(objectToAddAfter);
  if (k < 0) {
    // A candle that only touched the runner has no chain candle to follow: it joins at the
    // front end, where a collected candle would go anyway.
    stackable.push_back(newObject);
    stackableVelocity.emplace_back(0);
  } else {
    // Touching candle 2 puts the new one at index 3 and moves the former candle 3 to 4. The new
    // candle starts with zero smoothing velocity.
    stackable.insert(stackable.begin() + k + 1, newObject);
    stackableVelocity.insert(stackableVelocity.begin() + k + 1, Vec2(0));
  }
  RefreshCameraDistance();
}

void FrontStackMovementManager::EraseAt(size_t index) {
  stackable.erase(stackable.begin() + static_cast<std::ptrdiff_t>(index));
  stackableVelocity.erase(stackableVelocity.begin() + static_cast<std::ptrdiff_t>(index));
}

void FrontStackMovementManager::BreakOffFrom(size_t index) {
  // Each candle leaves its price while it is still counted as in the chain.
  while (index < stackable.size()) {
    if (CollectableCandle* candle = CandleOf(stackable[index].Get())) candle->BreakFromChain();
    // Erasing moves the next candle into this same index, so the index stays put and the shrinking
    // size ends the loop.
    EraseAt(index);
  }
}

void FrontStackMovementManager::RaiseLostIfEmpty() {
  // One lost level per attempt, however the chain came to be empty.
  if (!stackable.empty() || _levelEnded || _lostRaised) return;
  _lostRaised = true;
  EventManager::OnSessionLost();
}

void FrontStackMovementManager::RemoveCandle(Body candleToRemove) {
  const int k = FindStackable(candleToRemove);
  if (k < 0) return;
  EraseAt(static_cast<size_t>(k));
  // After the erase, index k holds the candle that was just ahead. Removing candle 2 of five moves
  // 3 and 4 down to 2 and 3; both break off, and 0 and 1 remain.
  BreakOffFrom(static_cast<size_t>(k));
  RaiseLostIfEmpty();
  RefreshCameraDistance();
}

void FrontStackMovementManager::BreakAfter(Body candleToBreakAfter) {
  if (candleToBreakAfter.Id().IsNull()) return;
  if (!_feedbackManager)
    _feedbackManager = engine::World::Current().FindObjectOfType<FeedbackManager>();
  // Played before the lookup, so a hit by a candle that is no longer in the chain is felt too.
  if (_feedbackManager) _feedbackManager->PlayHaptic(HapticTypes::Warning);
  const int k = FindStackable(candleToBreakAfter);
  if (k >= 0) {
    size_t start = 1;  // the first candle never breaks off
    // The hit candle breaks off itself and the rest follows from its old index: a hit on candle 2
    // of five leaves 0 and 1, while a hit on candle 0 leaves candle 0 alone.
    if (k > 0) {
      if (CollectableCandle* candle = CandleOf(stackable[static_cast<size_t>(k)].Get())) {
        candle->BreakFromChain();
      }
      EraseAt(static_cast<size_t>(k));
      start = static_cast<size_t>(k);
    }
    BreakOffFrom(start);
  }
  // Also when the hit candle had left already: the chain may be empty by now.
  RaiseLostIfEmpty();
  RefreshCameraDistance();
}

void FrontStackMovementManager::RefreshCameraDistance() {
  // An empty chain reports nothing, so the camera keeps the last distance it was given.
  if (stackable.empty() || !cameraDistanceController) return;
  const RigidBody* last = stackable.back().Get();
  if (!last) return;
  cameraDistanceController->AdjustCameraDistanceByFurthestCandleDistance(
      std::abs(transform().Position().z - last->Position().z));
}

void FrontStackMovementManager::ReachFinish(Body myRb) {
  // Set at the first touch, this also stops RaiseLostIfEmpty for the rest of the level. The candle
  // is not taken out of the chain here.
  _levelEnded = true;
  finishedRbs.push_back(myRb);
}

// ---- dips and slow-downs -----------------------------------------------------------

void FrontStackMovementManager::SetRunnerSpeed(float speed) const {
  if (playerMovementController) playerMovementController->SetSpeed(speed);
}

void FrontStackMovementManager::DrownCandle(Body candle, float amount, float duration) {
  // Only the first dipped candle changes the speed. The count rises even for a candle outside the
  // chain, so each call needs its own LiftCandle.
  if (_drownedCount == 0 && gameSettings) SetRunnerSpeed(gameSettings->playerPoolSpeed);
  _drownedCount += 1;
  StartCoroutine(OffsetRoutine(FindStackable(candle), amount, duration));
}

void FrontStackMovementManager::LiftCandle(Body candle, float duration) {
  _drownedCount -= 1;
  // With two candles dipped, the first lift leaves the count at 1 and the pool speed in place; the
  // second brings it to 0 and restores the speed.
  if (_drownedCount == 0 && gameSettings) SetRunnerSpeed(gameSettings->initialPlayerSpeed);
  StartCoroutine(OffsetRoutine(FindStackable(candle), 0, duration));
}

// Moves the offset linearly from its current value to `amount`, which is the end value and not a
// change: from -0.2 to -1 over 0.5 s, it writes -0.6 at 0.25 s. The index is fixed at the start,
// so the movement belongs to the chain position even if candles shift.
engine::Routine FrontStackMovementManager::OffsetRoutine(int index, float amount, float duration) {
  if (index < 0 || static_cast<size_t>(index) >= yOffsets.size()) co_return;
  const size_t i = static_cast<size_t>(index);
  const float start = yOffsets[i];
  float elapsed = 0;
  // The last value written is the one for the last elapsed time below the duration.
  while (elapsed < duration) {
    yOffsets[i] = start + (amount - start) * elapsed / duration;
    co_await engine::EndOfFrame{};
    elapsed += engine::Time::DeltaTime();
  }
}

void FrontStackMovementManager::PackageTween(Body candle, float amount, float duration) {
  StartCoroutine(PackageRoutine(FindStackable(candle), amount, duration));
}

engine::Routine FrontStackMovementManager::PackageRoutine(int index, float amount, float duration) {
  // The size is cast to int so that -1 is not turned into a huge unsigned number; an absent candle
  // passes this test and the routine runs its time without writing.
  if (index >= static_cast<int>(yOffsets.size())) co_return;
  const bool writes = index >= 0;
  const size_t i = writes ? static_cast<size_t>(index) : 0;
  const float half = duration * 0.5f;
  float elapsed = 0;
  while (elapsed < half) {
    // Falls from 0 to -amount in the first half and climbs back in the second: amount 1 over 2 s
    // gives -0.5 at 0.5 s, -1 at 1 s and -0.5 at 1.5 s. A zero duration enters neither loop, so
    // nothing is divided by zero.
    if (writes) yOffsets[i] = -amount * elapsed / half;
    co_await engine::EndOfFrame{};
    elapsed += engine::Time::DeltaTime();
  }
  while (elapsed < duration) {
    if (writes) yOffsets[i] = -amount + amount * (elapsed - half) / half;
    co_await engine::EndOfFrame{};
    elapsed += engine::Time::DeltaTime();
  }
}

void FrontStackMovementManager::SlowForDuration(float burningSlowDuration) {
  const float previous = _slowDuration;
  _slowDuration = burningSlowDuration;
  // A remaining time above the threshold means SlowRoutine is still running and picks up the new
  // value itself; a second routine would count the time down twice as fast.
  if (previous < 0.0001f) StartCoroutine(SlowRoutine());
}

engine::Routine FrontStackMovementManager::SlowRoutine() {
  // Sets the slow speed every frame, over any pool speed, until the time is up.
  while (_slowDuration > 0.0001f) {
    if (gameSettings) SetRunnerSpeed(gameSettings->playerSlowSpeed);
    co_await engine::EndOfFrame{};
    _slowDuration -= engine::Time::DeltaTime();
  }
  // The last subtraction usually overshoots below zero, so the remaining time is set back to
  // exactly 0.
  _slowDuration = 0;
  if (gameSettings) SetRunnerSpeed(gameSettings->initialPlayerSpeed);
}

// ---- level end ---------------------------------------------------------------------

void FrontStackMovementManager::TweenCandles(const std::vector<Vec3>& candleTweenPoints) {
  // Set before the tweens start, so Refresh no longer competes for these transforms.
  _levelEndTween = true;
  for (size_t i = 0; i < finishedRbs.size(); ++i) {
    RigidBody* body = finishedRbs[i].Get();
    // Points are matched by touch order: the first finished candle goes to the first point.
    // Candles beyond the last point, or whose body is gone, are skipped.
    if (!body || i >= candleTweenPoints.size()) continue;
    engine::DOMove(body->transform(), candleTweenPoints[i], 0.5f);
    engine::DOScale(body->transform(), Vec3(0.01f), 0.5f);
  }
}
