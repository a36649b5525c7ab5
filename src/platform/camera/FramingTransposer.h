#pragma once
// Keeps the follow target at a chosen place on screen, at a chosen distance in front of
// the camera, without turning the camera (its rotation is the virtual camera's own).
// `screenX` and `screenY` run from 0 (left, bottom) to 1 (right, top).
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class FramingTransposer final : public Component {
  ENGINE_COMPONENT(FramingTransposer)

 public:
  float screenX = 0.5f;
  float screenY = 0.5f;
  float cameraDistance = 10;
  /// Seconds to catch up with the target; 0 follows at once.
  float damping = 0;

  /// Where the camera goes for `target`, given its rotation and vertical field of view;
  /// `current` is where it is now. Uses the input screen's aspect.
  Vec3 Place(const Vec3& target, const Quat& rotation, float fieldOfView, const Vec3& current,
             float deltaTime);
  /// The next placement jumps straight to the target (the camera was just switched on).
  void ResetDamping() { _settled = false; }

 private:
  Vec3 _velocity{0};
  bool _settled = false;
};

}  // namespace engine
