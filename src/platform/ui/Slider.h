#pragma once
// A bar with a value between `minValue` and `maxValue` (0 and 1 unless set; the level
// progress bar). The fill rectangle's right anchor follows the value's share of the range;
// the handle, when there is one, sits at the fill's end.
#include "platform/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Slider final : public Component {
  ENGINE_COMPONENT(Slider)

 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;
  /// Set before the first value; the bar is empty at the first and full at the second.
  float minValue = 0;
  float maxValue = 1;

  float Value() const { return _value; }
  /// Clamped to the range; listeners hear a change unless `notify` is false.
  void SetValue(float value, bool notify = true);
  /// How full the bar is drawn, 0..1.
  float FillShare() const;

  void Awake() override { Apply(); }

 private:
  void Apply();
  float _value = 0;
};

}  // namespace engine
