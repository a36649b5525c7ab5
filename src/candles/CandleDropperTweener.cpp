#include "candles/CandleDropperTweener.h"

#include "platform/tween/Tweens.h"

void CandleDropperTweener::Start() {
  for (const auto& target : tweenTransforms) {
    if (target) StartCoroutine(Sway(target));
  }
}

engine::Routine CandleDropperTweener::Sway(engine::Ref<engine::Transform> target) {
  const float half = tweenDuration * 0.5f;
  const engine::Vec3 start = target->Position();
  const float sign = tweenRight ? 1.0f : -1.0f;
  for (;;) {
    engine::Transform* t = target.Get();
    if (!t) co_return;
    // The axis is read at the start of each leg, so a turned part sways along its new X.
    engine::DOMove(*t, t->Position() + sign * tweenAmount * t->Right(), half)
        .SetEase(engine::Ease::InOutSine);
    co_await engine::WaitForSeconds{half};
    if (!(t = target.Get())) co_return;
    engine::DOMove(*t, start, half).SetEase(engine::Ease::InOutSine);
    co_await engine::WaitForSeconds{half};
  }
}
