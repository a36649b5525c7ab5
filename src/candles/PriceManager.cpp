#include "candles/PriceManager.h"

#include "platform/Log.h"

float PriceManager::GetPrice(const std::vector<int>& storesBought,
                             const std::vector<float>& storeMultipliers) const {
  if (storesBought.empty()) return _totalPrice;
  float factor = 1;
  for (int s : storesBought) {
    if (s < 0 || static_cast<size_t>(s) >= storeMultipliers.size()) {
      // A record from another build may name a store this one does not have.
      engine::Log::Warning("store " + std::to_string(s) + " has no multiplier; counted as 0");
      continue;
    }
    factor += storeMultipliers[static_cast<size_t>(s)];
  }
  return factor * _totalPrice;
}
