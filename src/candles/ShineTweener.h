#pragma once
// A shine that spins about its own Z axis, one full turn every rotateDuration, forever.
#include "platform/Component.h"

class ShineTweener : public engine::Component {
  ENGINE_COMPONENT(ShineTweener)

 public:
  float rotateDuration = 2.0f;  // seconds per turn

  void Start() override;
};
