/*
 * Flips a stored on/off state on a pointer click or when the control named like this object is
 * pressed, keeping the checkmark and the listeners in step with it.
 */
#include "platform/ui/Toggle.h"

#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void Toggle::Awake() {
  gameObject().SetTag(Button::kTag);
  ShowCheckmark();
}

bool Toggle::CanBePressed() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

void Toggle::SetIsOn(bool on, bool notify) {
  // Setting the state it already has ends here, so listeners hear changes only.
  if (on == _isOn) return;
  _isOn = on;
  ShowCheckmark();
  if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowCheckmark() {
  if (GameObject* mark = checkmark.Get()) mark->SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (CanBePressed()) SetIsOn(!_isOn);
}

void Toggle::Update() {
  if (Input::WasControlPressed(gameObject().Name()) && CanBePressed()) SetIsOn(!_isOn);
}

}  // namespace engine
