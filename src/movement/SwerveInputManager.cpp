/*
 * Supplies the drag of the first finger to the movement code, behind a switch that can be set at
 * once or by a coroutine after a delay.
 */
#include "movement/SwerveInputManager.h"

#include "platform/Input.h"

void SwerveInputManager::RegisterFirstInput() {
  // With no finger down the mouse position is taken instead, so a start by mouse also records a
  // point.
  _firstInputPosition = engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).position
                                                        : engine::Input::MousePosition();
}

engine::Vec2 SwerveInputManager::GetDisplacement() const {
  if (!_enabled || engine::Input::TouchCount() == 0) return engine::Vec2(0);
  return engine::Input::GetTouch(0).deltaPosition;
}

void SwerveInputManager::SetInputStateAfterSeconds(bool inputEnabled, float seconds) {
  StartCoroutine(SetInputStateRoutine(inputEnabled, seconds));
}

engine::Routine SwerveInputManager::SetInputStateRoutine(bool inputEnabled, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  _enabled = inputEnabled;
}
