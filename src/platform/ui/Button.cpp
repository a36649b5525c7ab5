#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/Input.h"

namespace engine {

void Button::Awake() { gameObject().SetTag("Button"); }

void Button::Click() {
  if (!CanBePressed()) return;
  // A listener may destroy things or load a scene; resolve each target as we go.
  std::vector<Listener> listeners = _listeners;
  for (Listener& l : listeners) {
    if (Component* target = l.target.Get()) l.call(*target);
  }
}

void Button::Update() {
  if (Input::WasControlPressed(gameObject().Name())) Click();
}

}  // namespace engine
