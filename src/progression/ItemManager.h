#pragma once
// The player's cosmetic items (candle shapes, glitters, ribbons, wicks): which are unlocked
// and chosen, putting the chosen ones on the level, and the level-end offers.
#include <optional>

#include "flow/Singleton.h"
#include "progression/ItemOffer.h"

class GameSettings;

class ItemManager : public Singleton<ItemManager> {
  ENGINE_COMPONENT(ItemManager)

 public:
  GameSettings* gameSettings = nullptr;

  void InitItems();
  void RefreshSceneItems();
  std::optional<ItemOffer> GetCurrentCandleOffer(int level, float& fillAmount,
                                                 float& lastFillAmount) const;
  std::optional<ItemOffer> GetCurrentGlitterOffer(int level, float& fillAmount) const;
  std::optional<ItemOffer> GetCurrentOffer(int level) const;
  void ClaimOffer(const ItemOffer& itemOffer);
  void ClaimItemByOfferEndLevel(int lastClickedOfferEndLevel);
  void SetCurrentCandle(int index);
  void SetCurrentGlitter(int index);
  void SetCurrentRibbon(int index);
  void SetCurrentWick(int index);
  int GetCurrentCandleIndex() const;
  int GetCurrentGlitterIndex() const;
  int CurrentWickIndex() const { return _wickIndex; }

 private:
  int _wickIndex = 0;
};
