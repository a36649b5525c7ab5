#pragma once
// Easing curves for tweens. Out-quad is the default, as in the usual tween libraries.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  OutQuart,
  OutCirc,
  InOutSine,
  OutBack,  // overshoots by about 10% before settling
};

/// Eased progress for raw progress `t` in 0..1. Every curve maps 0 to 0 and 1 to 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
