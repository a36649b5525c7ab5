#include "platform/ui/Slider.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
  value = Clamp01(value);
  if (value == _value) return;
  _value = value;
  Apply();
  if (notify) onValueChanged.Invoke(_value);
}

void Slider::Apply() {
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = _value;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin.x = handle->anchorMax.x = _value;
  }
}

}  // namespace engine
