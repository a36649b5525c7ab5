#pragma once
// Reads the one-finger horizontal drag. Menus switch it off while they are open.
#include "platform/Component.h"
#include "platform/Math.h"

class SwerveInputManager : public engine::Component {
  ENGINE_COMPONENT(SwerveInputManager)

 public:
  bool GetInputEnabled() const { return _enabled; }
  void SetInputEnabled(bool enabled) { _enabled = enabled; }
  /// Horizontal drag of the first finger this frame, in pixels; 0 while switched off.
  float GetDisplacementX() const;

 private:
  bool _enabled = true;
};
