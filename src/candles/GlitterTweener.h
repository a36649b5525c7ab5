#pragma once
// The glitter shower's sideways sway: back and forth along its own +X, endlessly.
#include "platform/Component.h"

class GlitterTweener : public engine::Component {
  ENGINE_COMPONENT(GlitterTweener)

 public:
  float tweenAmount = 0.5f;
  float tweenDuration = 1.0f;  // seconds per leg

  void Start() override;
};
