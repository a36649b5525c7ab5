/*
 * Polls each update for a press by object name and sends it, like a pointer click, through Click,
 * which checks CanBePressed before invoking the listeners.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void Button::Awake() { gameObject().SetTag(kTag); }

bool Button::CanBePressed() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

void Button::Click() {
  if (!CanBePressed()) return;
  _onClick.Invoke();
}

void Button::Update() {
  if (Input::WasControlPressed(gameObject().Name())) Click();
}

}  // namespace engine
