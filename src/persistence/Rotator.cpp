/*
 * Turns horizontal pointer drags into rotation about one world axis, and ignores them while
 * _canRotate is false.
 */
#include "persistence/Rotator.h"

#include "platform/Transform.h"

void Rotator::LoadRotator(int index, float speed) {
  _rotatorIndex = index;
  _rotationSpeed = speed;
  _canRotate = true;
}

void Rotator::OnPointerDragged(float horizontalPixels) {
  if (!_canRotate) return;
  // At speed 2, a drag of 50 pixels gives 50 / 10 * 2 = 10 degrees; a negative movement turns the
  // other way.
  const float degrees = horizontalPixels / kPixelsPerUnit * _rotationSpeed;
  const engine::Vec3 axis = _rotatorIndex == 0   ? engine::Vectors::Forward
                            : _rotatorIndex == 1 ? engine::Vectors::Up
                                                 : engine::Vectors::Right;
  // About a world axis: the turn comes before the object's own rotation.
  transform().SetRotation(glm::angleAxis(glm::radians(degrees), axis) * transform().Rotation());
}
