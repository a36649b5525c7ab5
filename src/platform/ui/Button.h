#pragma once
// A pressable control. Headless runs and scripts press it by its object's name; a finger
// or the mouse presses it through the UI hit test (press and release on the button).
// Listeners are (component, method) pairs held by reference, so a copied template's
// button calls the copy's own component. The object is tagged "Button".
#include "platform/Component.h"
#include "platform/Pressable.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointer.h"

namespace engine {

class Button : public Component, public UIPointerHandler, public Pressable {
  ENGINE_COMPONENT(Button)

 public:
  static constexpr const char* kTag = "Button";

  bool interactable = true;

  template <class T>
  void AddListener(T& target, void (T::*method)()) {
    _onClick.AddListener(target, method);
  }
  void RemoveAllListeners() { _onClick.RemoveAllListeners(); }

  /// Calls every listener whose component still exists, when the button can be pressed.
  void Click();
  /// Interactable, active, enabled, and every canvas group above lets it be pressed.
  bool CanBePressed() const override;

  void Awake() override;
  void Update() override;

  bool HandlesPress() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { Click(); }

 private:
  UIEvent<> _onClick;
};

}  // namespace engine
