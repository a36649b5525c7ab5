#pragma once
// An on/off switch (the settings menu's vibration and sound). A press flips it; pressed
// by name like a button. The `checkmark` object is shown while it is on.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointer.h"

namespace engine {

class Toggle final : public Component, public UIPointerHandler {
  ENGINE_COMPONENT(Toggle)

 public:
  bool interactable = true;
  Ref<GameObject> checkmark;
  UIEvent<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  /// Sets the state; listeners hear a change unless `notify` is false.
  void SetIsOn(bool on, bool notify = true);
  bool CanBePressed() const;

  void Awake() override;
  void Update() override;
  bool HandlesPress() const override { return true; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  void ShowCheckmark();
  bool _isOn = false;
};

}  // namespace engine
