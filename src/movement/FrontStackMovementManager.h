#pragma once
// The front stack: the chain of collected candles that the runner pushes ahead of itself.
// Index 0 is the candle next to the runner; higher indices lie further ahead. Each candle
// stands rigidly ahead of the one behind it along Z and follows it sideways and in height
// with a critically damped lag, so the chain swings like a rope when the player swerves.
// A candle is named by its rigid body everywhere (price total, stations).
//
// When the chain becomes empty before any candle touched the finish the level is lost, once.
#include <vector>

#include "core/Singleton.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Object.h"

class CameraDistanceController;
class FeedbackManager;
class GameSettings;
class PlayerMovementController;

namespace engine {
class RigidBody;
}

class FrontStackMovementManager : public Singleton<FrontStackMovementManager> {
  ENGINE_COMPONENT(FrontStackMovementManager)

 public:
  using Body = engine::Ref<engine::RigidBody>;

  Body playerRigidbody;
  std::vector<Body> stackable;
  std::vector<engine::Vec2> stackableVelocity;  // (X, Y) smoothing state, one per candle
  std::vector<Body> finishedRbs;                // in touch order; a second touch lists twice
  const GameSettings* gameSettings = nullptr;   // lives for the process
  engine::Ref<CameraDistanceController> cameraDistanceController;
  engine::Ref<PlayerMovementController> playerMovementController;
  /// Extra height per chain position (pool and packaging dips). Positions past its end are
  /// placed with no extra height.
  std::vector<float> yOffsets;

  void Awake() override;

  /// Places the whole chain; the runner calls it after it moved.
  void Refresh();

  /// Appends at the front end and stands an upright candle straight.
  void AddToEnd(Body newObject);
  /// Inserts right after `objectToAddAfter` (the chain candle that was touched). A body that
  /// is not in the chain puts the candle at the front end.
  void AddAfterSegment(Body newObject, Body objectToAddAfter);
  /// Takes the candle out; every candle ahead of it breaks off. The candle itself is left to
  /// the caller (thrown away or destroyed).
  void RemoveCandle(Body candleToRemove);
  /// Breaks the chain at that candle: it and every candle ahead break off, except candle 0.
  void BreakAfter(Body candleToBreakAfter);

  bool CheckStackable(const Body& candle) const { return FindStackable(candle) >= 0; }
  /// Index in the chain, -1 when absent.
  int FindStackable(const Body& candle) const;
  int GetStackableCount() const { return static_cast<int>(stackable.size()); }

  /// Reports the chain's reach to the camera.
  void RefreshCameraDistance();
  /// Records a candle that touched the finish; from now on an empty chain loses nothing.
  void ReachFinish(Body myRb);

  /// Lowers that chain position by `amount` over `duration` and slows the runner to the pool
  /// speed while any candle is dipped.
  void DrownCandle(Body candle, float amount, float duration);
  /// Raises that chain position back; the last lifted candle restores the initial speed.
  void LiftCandle(Body candle, float duration);
  /// Dips that position by `amount` and brings it back, over `duration` in all.
  void PackageTween(Body candle, float amount, float duration);
  /// Keeps the runner at the slow speed for `burningSlowDuration` from now; a new call
  /// replaces the remaining time.
  void SlowForDuration(float burningSlowDuration);
  /// Level end: stops placing the chain and moves finished candles into the store points.
  void TweenCandles(const std::vector<engine::Vec3>& candleTweenPoints);

  /// One candle's placement relative to `target`; returns the new (X, Y) smoothing state.
  engine::Vec2 MoveRigidbodyTowardsPosition(const Body& main, const Body& target,
                                            engine::Vec2 velocity, float yOffset) const;

  bool LevelEnded() const { return _levelEnded; }
  bool LevelEndTweenStarted() const { return _levelEndTween; }
  int DrownedCount() const { return _drownedCount; }
  float SlowDuration() const { return _slowDuration; }

 private:
  void EraseAt(size_t index);
  void BreakOffFrom(size_t index);
  void RaiseLostIfEmpty();
  void SetRunnerSpeed(float speed) const;
  bool IsFinished(const engine::RigidBody* body) const;
  engine::Routine OffsetRoutine(int index, float amount, float duration);
  engine::Routine PackageRoutine(int index, float amount, float duration);
  engine::Routine SlowRoutine();

  engine::Ref<FeedbackManager> _feedbackManager;
  bool _levelEnded = false;
  bool _lostRaised = false;  // the lost-level event goes out once per attempt
  bool _levelEndTween = false;
  int _drownedCount = 0;
  float _slowDuration = 0;
};
