#pragma once
// A pressable control. Headless runs and scripts press it by its object's name; the window
// backend presses it through the UI hit test. Listeners are (component, method) pairs held
// by reference, so a copied template's button calls the copy's own component.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {

class Button : public Component {
  ENGINE_COMPONENT(Button)

 public:
  bool interactable = true;

  template <class T>
  void AddListener(T& target, void (T::*method)()) {
    _listeners.push_back({Ref<Component>(static_cast<Component*>(&target)),
                          [method](Component& c) { (static_cast<T&>(c).*method)(); }});
  }
  void RemoveAllListeners() { _listeners.clear(); }

  /// Calls every listener whose component still exists, when the button can be pressed.
  void Click();
  bool CanBePressed() const { return interactable && IsActiveAndEnabled(); }

  void Awake() override;
  void Update() override;

 private:
  struct Listener {
    Ref<Component> target;
    std::function<void(Component&)> call;
  };
  std::vector<Listener> _listeners;
};

}  // namespace engine
