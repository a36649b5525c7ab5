/*
 * The button is switched off on Awake and again on each enable, and the coroutine that the enable
 * starts switches it back on after the delay.
 */
#include "progression/CustomShopButtonScript.h"

namespace {
constexpr float kPressDelay = 0.1f;
}

void CustomShopButtonScript::Awake() {
  if (engine::Button* button = _myButton.Get()) button->interactable = false;
}

void CustomShopButtonScript::OnEnable() {
  if (engine::Button* button = _myButton.Get()) button->interactable = false;
  StartCoroutine(EnableAfterDelay());
}

engine::Routine CustomShopButtonScript::EnableAfterDelay() {
  co_await engine::WaitForSeconds{kPressDelay};
  if (engine::Button* button = _myButton.Get()) button->interactable = true;
}
