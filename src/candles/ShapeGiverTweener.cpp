/*
 * Moves the head by two means that take turns: an endless tween for the bob and a coroutine for
 * the press. Start takes the rest and pressed points from the head's first position and begins the
 * bob. Press kills the bob and runs PressRoutine, which starts the bob again at its end. The
 * _pressing and _lifting flags tell Press whether to ignore a call or to replace a running
 * routine.
 */
#include "candles/ShapeGiverTweener.h"

#include <cmath>

#include "persistence/LevelEditorManager.h"
#include "platform/Time.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/Tweens.h"

engine::Vec3 ShapeGiverTweener::SlerpPositions(const engine::Vec3& a, const engine::Vec3& b,
                                               float t) {
  t = engine::Clamp01(t);
  const float la = glm::length(a);
  const float lb = glm::length(b);
  const float length = la + (lb - la) * t;
  // A zero vector has no direction to turn, and dividing by its length would give NaN, so such a
  // pair is joined by a straight line.
  if (la < 1e-6f || lb < 1e-6f) return engine::Lerp(a, b, t);
  const engine::Vec3 da = a / la;
  const engine::Vec3 db = b / lb;
  const float cosine = engine::Clamp(glm::dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (angle < 1e-5f) return da * length;
  engine::Vec3 axis = glm::cross(da, db);
  if (glm::length(axis) < 1e-6f) {
    // Opposite directions: any axis across them will do.
    axis = glm::cross(da, std::abs(da.x) < 0.9f ? engine::Vectors::Right : engine::Vectors::Up);
  }
  // From (2,0,0) to (0,4,0) at t 0.5 the length is 3 and the turn 45 degrees, giving about (2.12,
  // 2.12, 0).
  const engine::Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
  return (turn * da) * length;
}

void ShapeGiverTweener::Start() {
  if (LevelEditorManager::IsActive()) return;  // the editor shows it standing still
  engine::Transform* head = tweenTransforms.empty() ? nullptr : tweenTransforms[0].Get();
  if (!head) return;
  _firstPos = head->Position();
  _pressedPos = _firstPos - engine::Vec3(0, pressTweenAmount, 0);
  StartIdle();
}

void ShapeGiverTweener::StartIdle() {
  for (const auto& target : tweenTransforms) {
    engine::Transform* t = target.Get();
    if (!t) continue;
    _idleTween = engine::DOMove(*t, t->Position() - engine::Vec3(0, idleUpTweenAmount, 0),
                                idleUpTweenDuration)
                     .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void ShapeGiverTweener::Press() {
  if (_pressing) return;
  if (tweenTransforms.empty() || !tweenTransforms[0]) return;
  _idleTween.Kill();
  // Without this the old lift and the new press would both set the head's position every frame.
  if (_lifting) StopCoroutine(_currentRoutine);
  _currentRoutine = StartCoroutine(PressRoutine());
}

engine::Routine ShapeGiverTweener::PressRoutine() {
  const float d = pressTweenDuration;
  const float half = d * 0.5f;
  float c = 0;
  _pressing = true;
  _lifting = false;
  const engine::Vec3 start = tweenTransforms[0]->Position();
  while (c <= half) {
    engine::Transform* head = tweenTransforms[0].Get();
    if (!head) co_return;
    // A zero duration would divide 0 by 0 here; the fraction 1 puts the head at the pressed point
    // at once.
    head->SetPosition(SlerpPositions(start, _pressedPos, half > 0 ? c / half : 1));
    co_await engine::EndOfFrame{};
    c += engine::Time::DeltaTime();
  }
  if (engine::ParticleEffect* cloud = poofCloud.Get()) cloud->Play();
  _pressing = false;
  _lifting = true;
  // The clock c runs on from the first half, so a late frame does not lengthen the press: with d
  // 0.3 and c at 0.16 the lift begins at 0.01 / 0.15.
  while (c <= d) {
    engine::Transform* head = tweenTransforms[0].Get();
    if (!head) co_return;
    head->SetPosition(SlerpPositions(_pressedPos, _firstPos, half > 0 ? (c - half) / half : 1));
    co_await engine::EndOfFrame{};
    c += engine::Time::DeltaTime();
  }
  _lifting = false;
  StartIdle();
}
