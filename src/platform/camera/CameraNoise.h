#pragma once
// Hand-held shake of a virtual camera: smooth pseudo-random wobble of position and angle,
// scaled by `amplitudeGain` (0: still) and sped up by `frequencyGain`.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

struct CameraState;

class CameraNoise final : public Component {
  ENGINE_COMPONENT(CameraNoise)

 public:
  float amplitudeGain = 1;
  float frequencyGain = 1;
  Vec3 positionAmplitude{0.15f, 0.15f, 0.05f};  // world units at gain 1
  Vec3 rotationAmplitude{1.0f, 1.0f, 0.5f};     // degrees at gain 1 (pitch, yaw, roll)
  float frequency = 2;                          // wobbles per second at gain 1

  /// Adds this frame's wobble (game time) to `state`.
  void Apply(CameraState& state) const;
};

}  // namespace engine
