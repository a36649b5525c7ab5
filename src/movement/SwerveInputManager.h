#pragma once
// Reads the one-finger horizontal drag (the swerve). Menus switch it off while they are open
// and on again a moment after they close.
#include "platform/Component.h"
#include "platform/Math.h"

class SwerveInputManager : public engine::Component {
  ENGINE_COMPONENT(SwerveInputManager)

 public:
  /// Called once when the run starts: remembers where the pointer is at that moment.
  void RegisterFirstInput();
  /// Change of the first finger's position since the previous frame, in screen pixels;
  /// (0, 0) while switched off or with no finger down. A second finger is ignored.
  engine::Vec2 GetDisplacement() const;

  void SetInputState(bool inputEnabled) { _enabled = inputEnabled; }
  bool GetInputEnabled() const { return _enabled; }
  /// Sets the switch after `seconds` of game time. Several may wait at once; each sets the
  /// switch when its own wait ends.
  void SetInputStateAfterSeconds(bool inputEnabled, float seconds);

  engine::Vec2 FirstInputPosition() const { return _firstInputPosition; }

 private:
  engine::Routine SetInputStateRoutine(bool inputEnabled, float seconds);

  bool _enabled = true;
  engine::Vec2 _firstInputPosition{0};
};
