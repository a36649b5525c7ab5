#pragma once
// A burning patch: every chain candle that enters loses one wax layer; a one-layer candle
// burns away (the first candle of the chain only when the game can be failed).
#include "platform/Component.h"

class CandleBurningZone : public engine::Component {
  ENGINE_COMPONENT(CandleBurningZone)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
