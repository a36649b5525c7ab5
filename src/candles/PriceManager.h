#pragma once
// The chain's worth: the sum of the prices of the candles in it, shown on a price tag.
// Candles report every change of their own price here; only changes of candles that are in
// the chain count.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/Object.h"

class FrontStackMovementManager;

namespace engine {
class RigidBody;
class Text3D;
}  // namespace engine

class PriceManager : public Singleton<PriceManager> {
  ENGINE_COMPONENT(PriceManager)

 public:
  engine::Ref<engine::Text3D> priceText;
  engine::Ref<FrontStackMovementManager> frontStackMovementManager;

  void Start() override;

  /// Adds `addedAmount` to the sum when `rb` is in the chain; otherwise nothing happens.
  void AddToPrice(float addedAmount, const engine::Ref<engine::RigidBody>& rb);
  /// (1 + the multipliers of every bought store, repeats counting again) x the sum.
  float GetPrice(const std::vector<int>& storesBought,
                 const std::vector<float>& storeMultipliers) const;
  float GetRawPrice() const { return _totalPrice; }

  /// The tag's text for a sum: rounded, halves to even, then " $".
  static std::string PriceText(float totalPrice);

 private:
  void ShowPrice();

  float _totalPrice = 0;
};
