#pragma once
// The packaging zone's wrapping machine: arms bob up and down, and ribbon puffs grow, pop
// to 1.5 times their size, vanish and start again.
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class WrapperTweener : public engine::Component {
  ENGINE_COMPONENT(WrapperTweener)

 public:
  std::vector<engine::Ref<engine::Transform>> upDownTweenTransforms;
  float upTweenAmount = 0.3f;
  std::vector<engine::Ref<engine::Transform>> scaleTweenTransforms;
  float scaleAmount = 1.0f;
  float tweenDuration = 0.5f;  // seconds per leg
  float scaleTweenWaitDuration = 0.2f;

  void Start() override;

 private:
  engine::Routine Puff(engine::Ref<engine::Transform> target);
};
