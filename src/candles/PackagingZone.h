#pragma once
// The packaging zone: wraps every candle that passes (in the chain or broken off) with a
// ribbon, once per candle, and pays for it every time. The wrapping sound climbs by 0.1 in
// pitch with every candle.
#include <vector>

#include "candles/StationGainText.h"
#include "platform/Component.h"
#include "platform/Object.h"

class CollectableCandle;
class GameSettings;

class PackagingZone : public engine::Component {
  ENGINE_COMPONENT(PackagingZone)

 public:
  std::vector<engine::Ref<CollectableCandle>> _processedCandles;
  StationGainText gainText;
  const GameSettings* gameSettings = nullptr;  // lives for the process

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float AddedAmount() const { return gainText._addedAmount; }
  float Pitch() const { return _pitch; }

 private:
  float _pitch = 1;
};
