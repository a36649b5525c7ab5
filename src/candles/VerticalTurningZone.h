#pragma once
// Stands every candle that passes (in the chain or broken off) upright, once per candle.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class Rolling;

class VerticalTurningZone : public engine::Component {
  ENGINE_COMPONENT(VerticalTurningZone)

 public:
  std::vector<engine::Ref<Rolling>> _processedCandles;

  void Start() override { _processedCandles.clear(); }
  void OnTriggerEnter(engine::Collider& other) override;
};
