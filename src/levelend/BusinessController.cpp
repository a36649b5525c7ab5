#include "levelend/BusinessController.h"

#include "flow/GameSettings.h"
#include "flow/SessionManager.h"
#include "platform/Transform.h"

void BusinessController::RefreshStoreState() {}
void BusinessController::EnableButtons() { _buttonsEnabled = true; }
void BusinessController::DisableButtons() { _buttonsEnabled = false; }

void BusinessController::BuyStoreButtonClicked(int index) {
  if (gameSettings && index >= 0 && index < int(gameSettings->storePrices.size())) {
    BuyStore(index, gameSettings->storePrices[size_t(index)]);
  }
}

void BusinessController::BuyStore(int index, int price) {
  if (sessionManager && sessionManager->GetMoney() >= price) sessionManager->BuyStore(index, price);
}

void BusinessController::WatchAdForStore(int index) {
  if (sessionManager) sessionManager->OnBusinessRewardedClicked(index);
}

std::vector<engine::Vec3> BusinessController::GetCandlePoints(int count) const {
  return std::vector<engine::Vec3>(static_cast<size_t>(count > 0 ? count : 0),
                                   transform().Position());
}

void BusinessController::BusinessAnimations() {}
