/*
 * Runs an endless scale tween from enable to disable on the RectTransform found in Awake.
 */
#include "core/widgets/UIBreather.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

// The tween is left out, so copy and source never stop each other's.
UIBreather::UIBreather(const UIBreather& other)
    : Component(other),
      breathingMaxScale(other.breathingMaxScale),
      breathingPeriod(other.breathingPeriod) {}  // a copy breathes on its own

void UIBreather::Awake() { _rectTransform = gameObject().GetComponent<engine::RectTransform>(); }

void UIBreather::OnEnable() {
  engine::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  rect->transform().SetLocalScale(engine::Vec3(1));
  _breathTween.Kill();
  // Each loop is a half-breath: at 0.6 seconds, a full breath takes 1.2.
  _breathTween = engine::DOScale(rect->transform(), breathingMaxScale, breathingPeriod)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIBreather::OnDisable() { _breathTween.Kill(); }
