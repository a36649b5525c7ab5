/*
 * Clamps a value to its range and writes its share of that range into the anchors of the fill and
 * the handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value, bool notify) {
  // Sorting the ends permits a reversed range: from 10 down to 0, a value of 8 fills 0.2.
  value = Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (value == _value) return;
  _value = value;
  Apply();
  if (notify) onValueChanged.Invoke(_value);
}

float Slider::FillShare() const {
  const float range = maxValue - minValue;
  return range != 0 ? Clamp01((_value - minValue) / range) : 1.0f;
}

void Slider::Apply() {
  const float share = FillShare();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = share;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin.x = handle->anchorMax.x = share;
  }
}

}  // namespace engine
