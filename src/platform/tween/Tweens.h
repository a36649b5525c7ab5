#pragma once
// Tween shortcuts for the current world. Durations and delays are in seconds of game time
// (scaled) unless SetUpdate(true). The start value is read when the tween starts, after its
// delay. Transform tweens stop quietly once their object is destroyed; link other tweens to
// their owner with SetLink so their setters never run after it is gone. Tweens keep running
// while their object is inactive, and across scene loads when nothing links them.
//
//   engine::DOFloat(0, totalHeight, 0.6f, [this](float h) { _raised = h; })
//       .SetLink(*this).OnUpdate([this] { PlaceTower(); });
//   engine::To([&] { return material.Opacity(); }, [&](float a) { material.SetOpacity(a); },
//              0.0f, 0.3f).SetLink(renderer);
#include <functional>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode : uint8_t {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // angle by angle from the current Euler angles: {0, 720, 0} turns twice
};

Tween DOMove(Transform& transform, const Vec3& end, float duration);
Tween DOLocalMove(Transform& transform, const Vec3& end, float duration);
Tween DOScale(Transform& transform, const Vec3& end, float duration);
Tween DOScale(Transform& transform, float end, float duration);
/// World rotation to Euler degrees (Z, then X, then Y).
Tween DORotate(Transform& transform, const Vec3& eulerDegrees, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const Vec3& eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& transform, const Quat& end, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, const Quat& end, float duration);

/// A float from `from` to `to`, written through `setter` every frame.
Tween DOFloat(float from, float to, float duration, std::function<void(float)> setter);

/// Any value reached through a getter (read once, when the tween starts) and a setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, const Vec2& end,
         float duration);
Tween To(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& end,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
         float duration);

/// An empty timeline; fill it with Append / Insert in the frame it is created.
Sequence DOSequence();

/// Kills every running tween of `target` (its transform tweens and those linked to it);
/// returns how many.
int DOKill(const Object& target, bool complete = false);

}  // namespace engine
