#pragma once
// Listeners of a UI control: (component, method) pairs held by reference, so a listener on a
// destroyed component is skipped and a copied template's control calls the copy's own
// component.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  template <class T>
  void AddListener(T& target, void (T::*method)(Args...)) {
    _listeners.push_back(
        {Ref<Component>(static_cast<Component*>(&target)),
         [method](Component& c, Args... args) { (static_cast<T&>(c).*method)(args...); }});
  }
  void RemoveAllListeners() { _listeners.clear(); }
  size_t ListenerCount() const { return _listeners.size(); }

  /// Calls every listener whose component still exists, in the order they were added.
  void Invoke(Args... args) const {
    // A listener may destroy things or add listeners; work on a copy.
    std::vector<Listener> listeners = _listeners;
    for (Listener& l : listeners) {
      if (Component* target = l.target.Get()) l.call(*target, args...);
    }
  }

 private:
  struct Listener {
    Ref<Component> target;
    std::function<void(Component&, Args...)> call;
  };
  std::vector<Listener> _listeners;
};

}  // namespace engine
