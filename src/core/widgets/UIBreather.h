#pragma once
// A UI element that breathes: while it is enabled its scale swells from 1 to
// `breathingMaxScale` and back, `breathingPeriod` seconds each way, easing in and out.
// Enabling starts over from scale 1; disabling stops the breathing where it is.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

class UIBreather : public engine::Component {
  ENGINE_COMPONENT(UIBreather)

 public:
  UIBreather() = default;
  UIBreather(float maxScale, float period) : breathingMaxScale(maxScale), breathingPeriod(period) {}
  UIBreather(const UIBreather& other);

  float breathingMaxScale = 1.05f;
  float breathingPeriod = 0.6f;  // seconds of one half-breath

  bool Breathing() const { return _breathTween.IsActive(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Tween _breathTween;
};
