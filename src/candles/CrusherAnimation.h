#pragma once
// The crusher head's loop: it rests up, slams down, holds on the track and rises again,
// once every cycleDuration on its own clock (so switching the component off freezes it).
// `phase` shifts where in the cycle it starts, to stagger crushers in a row.
#include "platform/Component.h"

class CrusherAnimation : public engine::Component {
  ENGINE_COMPONENT(CrusherAnimation)

 public:
  float upY = 3.0f;    // local height at rest
  float downY = 0.9f;  // local height on the track
  float cycleDuration = 2.0f;
  float slamDuration = 0.15f;
  float holdDuration = 0.45f;
  float riseDuration = 0.5f;
  float phase = 0;  // seconds into the cycle at the start

  void Start() override;
  void Update() override;

  /// The head's local height `seconds` into a cycle.
  float HeightAt(float seconds) const;
  bool IsDown() const;

 private:
  float _clock = 0;
};
