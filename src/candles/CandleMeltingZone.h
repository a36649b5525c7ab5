#pragma once
// A hot patch: chain candles melt while they stay inside, one layer every totalMeltDuration
// of melting, and the runner slows down meanwhile.
#include "platform/Component.h"

class CandleMeltingZone : public engine::Component {
  ENGINE_COMPONENT(CandleMeltingZone)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
