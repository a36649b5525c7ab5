#pragma once
// The glitter shower: puts the chosen glitter on every chain candle that passes, once per
// candle, and pays for it every time (a second shower pays again and replaces the glitter).
// Broken-off candles pass untouched.
#include <memory>
#include <vector>

#include "candles/StationGainText.h"
#include "platform/Component.h"
#include "platform/Object.h"

class CollectableCandle;
class GameSettings;

namespace engine {
class Texture;
}

class GlitterDropper : public engine::Component {
  ENGINE_COMPONENT(GlitterDropper)

 public:
  std::vector<engine::Ref<CollectableCandle>> _processedCandles;
  StationGainText gainText;
  /// The glitter given; the item manager replaces it with the player's chosen one.
  std::shared_ptr<engine::Texture> candleTexture;
  const GameSettings* gameSettings = nullptr;  // lives for the process

  void SetTexture(std::shared_ptr<engine::Texture> texture) { candleTexture = std::move(texture); }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float AddedAmount() const { return gainText._addedAmount; }
};
