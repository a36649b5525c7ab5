#pragma once
// A bar with a value between 0 and 1 (the level progress bar). The fill rectangle's right
// anchor follows the value; the handle, when there is one, sits at the fill's end.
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

  float Value() const { return _value; }
  /// Clamped to 0..1; listeners hear a change unless `notify` is false.
  void SetValue(float value, bool notify = true);

  void Awake() override { Apply(); }

 private:
  void Apply();
  float _value = 0;
};

}  // namespace engine
