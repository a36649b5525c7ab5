#include "movement/SwerveInputManager.h"

#include "platform/Input.h"

float SwerveInputManager::GetDisplacementX() const {
  if (!_enabled || engine::Input::TouchCount() == 0) return 0;
  return engine::Input::GetTouch(0).deltaPosition.x;
}
