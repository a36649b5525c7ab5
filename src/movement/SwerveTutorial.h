#pragma once
// The hand on the start screen that sweeps left and right to show the drag gesture.
// The hand's anchored X is its transform's local X, in canvas pixels.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

class SwerveTutorial : public engine::Component {
  ENGINE_COMPONENT(SwerveTutorial)

 public:
  float leftMostXPixel = -250;
  float rightMostXPixel = 250;
  float handPeriod = 1;  // seconds of one sweep from left to right
  engine::Ref<engine::Transform> handTransform;

  /// Puts the hand at the left end and sweeps it back and forth until stopped.
  void StartTutorialTween();
  /// Stops the sweep; the hand stays where it is.
  void StopTutorialTween();
  bool IsSweeping() const { return _handTween.IsActive(); }

 private:
  engine::Tween _handTween;
};
