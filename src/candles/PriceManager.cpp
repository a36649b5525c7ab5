/*
 * Keeps a running total that changes only through AddToPrice, and refreshes the tag after each
 * accepted change. GetPrice scales the total by the bought stores without altering it.
 */
#include "candles/PriceManager.h"

#include <string>

#include "movement/FrontStackMovementManager.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/render/Text3D.h"

void PriceManager::Start() {
  if (!frontStackMovementManager) frontStackMovementManager = FrontStackMovementManager::Instance();
  ShowPrice();
}

std::string PriceManager::PriceText(float totalPrice) {
  // 2.5 shows as "2 $" and 3.5 as "4 $".
  return std::to_string(engine::RoundToInt(totalPrice)) + " $";
}

void PriceManager::ShowPrice() {
  if (priceText) priceText->SetText(PriceText(_totalPrice));
}

void PriceManager::AddToPrice(float addedAmount, const engine::Ref<engine::RigidBody>& rb) {
  FrontStackMovementManager* stack = frontStackMovementManager.Get();
  if (!stack) stack = FrontStackMovementManager::Instance();
  // Tested before the sum is touched, so a rejected change leaves both total and tag alone.
  if (!stack || !stack->CheckStackable(rb)) return;
  _totalPrice += addedAmount;
  ShowPrice();
}

float PriceManager::GetPrice(const std::vector<int>& storesBought,
                             const std::vector<float>& storeMultipliers) const {
  if (storesBought.empty()) return _totalPrice;
  // Starts at 1 for the sum itself: multipliers 0.5 and 0.25 on a sum of 100 give 175.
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
