/*
 * Turns each shortcut call into a tween of the current world: the end value is packed into a Vec4
 * where needed, that world's TweenManager creates the tween, and the returned id is wrapped in a
 * Tween or Sequence handle. Transform shortcuts pass only a property and an end value. The vector
 * and color forms of To wrap the caller's getter and setter in lambdas that convert to and from
 * Vec4. No state is kept here.
 */
#include "platform/tween/Tweens.h"

#include <cassert>

#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {
namespace {

TweenManager& SceneTweens() { return World::Current().tweens(); }

Tween TransformTween(Transform& t, TransformProperty property, const Vec4& end, float duration) {
  return Tween(SceneTweens().CreateTransform(t, property, end, duration));
}

// FastBeyond360 passes the degrees through unchanged, because a quaternion can't hold full turns:
// from 0, {0, 720, 0} turns twice, while as a quaternion it would be the same orientation as no
// turn at all.
Tween Rotate(Transform& t, const Vec3& degrees, float duration, RotateMode mode, bool local) {
  if (mode == RotateMode::FastBeyond360) {
    auto property = local ? TransformProperty::LocalEulerAngles : TransformProperty::EulerAngles;
    return TransformTween(t, property, Vec4(degrees, 0), duration);
  }
  const Quat q = EulerToQuat(degrees);
  auto property = local ? TransformProperty::LocalRotation : TransformProperty::Rotation;
  return TransformTween(t, property, Vec4(q.x, q.y, q.z, q.w), duration);
}

// The Color form of To unpacks x, y, z, w in this same order, so the two must change together.
Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

Tween DOMove(Transform& transform, const Vec3& end, float duration) {
  return TransformTween(transform, TransformProperty::Position, Vec4(end, 0), duration);
}

Tween DOLocalMove(Transform& transform, const Vec3& end, float duration) {
  return TransformTween(transform, TransformProperty::LocalPosition, Vec4(end, 0), duration);
}

Tween DOScale(Transform& transform, const Vec3& end, float duration) {
  return TransformTween(transform, TransformProperty::LocalScale, Vec4(end, 0), duration);
}

Tween DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, Vec3(end), duration);
}

Tween DORotate(Transform& transform, const Vec3& eulerDegrees, float duration, RotateMode mode) {
  return Rotate(transform, eulerDegrees, duration, mode, false);
}

Tween DOLocalRotate(Transform& transform, const Vec3& eulerDegrees, float duration,
                    RotateMode mode) {
  return Rotate(transform, eulerDegrees, duration, mode, true);
}

Tween DORotateQuaternion(Transform& transform, const Quat& end, float duration) {
  return TransformTween(transform, TransformProperty::Rotation, Vec4(end.x, end.y, end.z, end.w),
                        duration);
}

Tween DOLocalRotateQuaternion(Transform& transform, const Quat& end, float duration) {
  return TransformTween(transform, TransformProperty::LocalRotation,
                        Vec4(end.x, end.y, end.z, end.w), duration);
}

// Without a getter the manager starts from `from`.
Tween DOFloat(float from, float to, float duration, std::function<void(float)> setter) {
  return Tween(SceneTweens().CreateFloat(from, to, duration, std::move(setter)));
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  assert(getter && "To needs a getter: the start value is read from it");
  // The 0 is only a filler for `from`: the getter supplies the start value once the tween begins,
  // which is why it must not be empty.
  return Tween(SceneTweens().CreateFloat(0, end, duration, std::move(setter), std::move(getter)));
}

Tween To(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, const Vec2& end,
         float duration) {
  assert(getter && setter && "To needs a getter (start value) and a setter");
  // The unused z and w are 0 at both ends and are dropped again before the setter is called. The
  // lambdas own the moved functions, so anything those capture by reference has to outlive the
  // tween.
  return Tween(SceneTweens().CreateVector(
      Vec4(end, 0, 0), duration, [set = std::move(setter)](const Vec4& v) { set(Vec2(v)); },
      [get = std::move(getter)] { return Vec4(get(), 0, 0); }));
}

Tween To(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& end,
         float duration) {
  assert(getter && setter && "To needs a getter (start value) and a setter");
  return Tween(SceneTweens().CreateVector(
      Vec4(end, 0), duration, [set = std::move(setter)](const Vec4& v) { set(Vec3(v)); },
      [get = std::move(getter)] { return Vec4(get(), 0); }));
}

Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
         float duration) {
  assert(getter && setter && "To needs a getter (start value) and a setter");
  return Tween(SceneTweens().CreateVector(
      ToVec4(end), duration,
      [set = std::move(setter)](const Vec4& v) {
        set(Color{v.x, v.y, v.z, v.w});
      },
      [get = std::move(getter)] { return ToVec4(get()); }));
}

Sequence DOSequence() { return Sequence(SceneTweens().CreateSequence()); }

int DOKill(const Object& target, bool complete) {
  // With no current world there is nothing to kill, so the call returns 0 without reaching for a
  // manager.
  return World::HasCurrent() ? SceneTweens().KillTweensOf(target, complete) : 0;
}

}  // namespace engine
