/*
 * Sweeps the tutorial hand with one endless yoyo tween, whose handle is kept so that a restart or
 * a stop can kill it.
 */
#include "movement/SwerveTutorial.h"

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

void SwerveTutorial::StartTutorialTween() {
  // A second start would otherwise leave two tweens writing the same X.
  if (_handTween.IsActive()) _handTween.Kill();
  engine::Transform* hand = handTransform.Get();
  if (!hand) return;
  engine::Vec3 p = hand->LocalPosition();
  p.x = leftMostXPixel;
  hand->SetLocalPosition(p);
  // The tween outlives this call, so it captures the reference and checks it at each step rather
  // than holding a raw pointer.
  engine::Ref<engine::Transform> target = handTransform;
  _handTween = engine::DOFloat(leftMostXPixel, rightMostXPixel, handPeriod,
                               [target](float x) {
                                 if (engine::Transform* t = target.Get()) {
                                   engine::Vec3 q = t->LocalPosition();
                                   q.x = x;
                                   t->SetLocalPosition(q);
                                 }
                               })
                   .SetEase(engine::Ease::InOutSine)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetLink(hand->gameObject());
}

void SwerveTutorial::StopTutorialTween() {
  if (_handTween.IsActive()) _handTween.Kill();
}
