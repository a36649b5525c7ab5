#pragma once
// The chain's worth: the sum of its candles' prices, raised by the bought stores.
#include <vector>

#include "platform/Component.h"

class PriceManager : public engine::Component {
  ENGINE_COMPONENT(PriceManager)

 public:
  /// (1 + the multipliers of every bought store, repeats counting again) x the sum.
  float GetPrice(const std::vector<int>& storesBought,
                 const std::vector<float>& storeMultipliers) const;
  float GetRawPrice() const { return _totalPrice; }
  void AddRawPrice(float amount) { _totalPrice += amount; }

 private:
  float _totalPrice = 0;
};
