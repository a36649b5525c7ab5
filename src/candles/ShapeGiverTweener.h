#pragma once
// The mould door's press: the head bobs while idle and stamps down when a candle passes.
// A press goes from wherever the head is down to its lowest point in the first half of
// pressTweenDuration, puffs a cloud, and lifts back to rest in the second half. A candle
// arriving while the head lifts restarts the press from there; one arriving while it
// presses down does not.
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

namespace engine {
class ParticleEffect;
}

class ShapeGiverTweener : public engine::Component {
  ENGINE_COMPONENT(ShapeGiverTweener)

 public:
  std::vector<engine::Ref<engine::Transform>> tweenTransforms;  // 0 is the press head
  float idleUpTweenAmount = 0.15f;
  float idleUpTweenDuration = 0.6f;  // seconds per leg
  engine::Ref<engine::ParticleEffect> poofCloud;
  float pressTweenDuration = 0.3f;  // seconds, down and up
  float pressTweenAmount = 1.0f;

  void Start() override;
  void Press();

  bool Pressing() const { return _pressing; }
  bool Lifting() const { return _lifting; }
  engine::Vec3 RestPosition() const { return _firstPos; }
  engine::Vec3 PressedPosition() const { return _pressedPos; }

  /// Spherical interpolation of two positions about the world origin: the direction turns
  /// from a's toward b's by the fraction t (clamped to 0..1) of the angle between them, the
  /// length goes linearly from |a| to |b|.
  static engine::Vec3 SlerpPositions(const engine::Vec3& a, const engine::Vec3& b, float t);

 private:
  void StartIdle();
  engine::Routine PressRoutine();

  engine::Tween _idleTween;
  engine::Vec3 _firstPos{0};
  engine::Vec3 _pressedPos{0};
  bool _pressing = false;
  bool _lifting = false;
  engine::Coroutine _currentRoutine;
};
