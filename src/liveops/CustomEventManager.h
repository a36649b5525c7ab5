#pragma once
// Seasonal events. Until they exist the game stays in its normal candle mode.
#include "core/Items.h"
#include "core/Singleton.h"

class CustomEventManager : public Singleton<CustomEventManager> {
  ENGINE_COMPONENT(CustomEventManager)

 public:
  Items::CandleTypes currentCandleMode = Items::CandleTypes::CORE_LOOP;

  /// The live instance's mode; the normal game when none lives.
  static Items::CandleTypes CurrentCandleMode() {
    CustomEventManager* events = Instance();
    return events ? events->currentCandleMode : Items::CandleTypes::CORE_LOOP;
  }
};
