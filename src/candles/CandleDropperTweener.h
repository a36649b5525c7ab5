#pragma once
// Moves parts of a wax pool's machinery back and forth along their own X axis, endlessly:
// out by tweenAmount and back, each way in half of tweenDuration, easing in and out.
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class CandleDropperTweener : public engine::Component {
  ENGINE_COMPONENT(CandleDropperTweener)

 public:
  std::vector<engine::Ref<engine::Transform>> tweenTransforms;
  float tweenAmount = 0.3f;
  float tweenDuration = 1.2f;  // seconds for a full out-and-back
  bool tweenRight = true;      // along +X; otherwise along -X

  void Start() override;

 private:
  engine::Routine Sway(engine::Ref<engine::Transform> target);
};
