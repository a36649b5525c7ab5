#pragma once
// Turns its object while the pointer drags over it and rotating is allowed: degrees =
// horizontal pointer movement x speed, about the world forward axis (index 0), up (1) or
// right (any other index). The pointer leaving the object ends it.
#include "platform/Component.h"

class Rotator : public engine::Component {
  ENGINE_COMPONENT(Rotator)

 public:
  /// Screen pixels of horizontal movement that count as one unit of pointer movement.
  static constexpr float kPixelsPerUnit = 10;

  int _rotatorIndex = 0;
  float _rotationSpeed = 2;
  bool _canRotate = false;

  void LoadRotator(int _rotateIndex, float _speed);
  /// `horizontalPixels`: the pointer's x movement this frame.
  void OnPointerDragged(float horizontalPixels);
  void OnPointerExit() { _canRotate = false; }
};
