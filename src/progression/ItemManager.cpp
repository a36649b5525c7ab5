#include "progression/ItemManager.h"

void ItemManager::InitItems() {}
void ItemManager::RefreshSceneItems() {}
std::optional<ItemOffer> ItemManager::GetCurrentCandleOffer(int, float&, float&) const {
  return std::nullopt;
}
std::optional<ItemOffer> ItemManager::GetCurrentGlitterOffer(int, float&) const {
  return std::nullopt;
}
std::optional<ItemOffer> ItemManager::GetCurrentOffer(int) const { return std::nullopt; }
void ItemManager::ClaimOffer(const ItemOffer&) {}
void ItemManager::ClaimItemByOfferEndLevel(int) {}
void ItemManager::SetCurrentCandle(int) {}
void ItemManager::SetCurrentGlitter(int) {}
void ItemManager::SetCurrentRibbon(int) {}
void ItemManager::SetCurrentWick(int index) {
  _wickIndex = index;
  RefreshSceneItems();
}
int ItemManager::GetCurrentCandleIndex() const { return 0; }
int ItemManager::GetCurrentGlitterIndex() const { return 0; }
