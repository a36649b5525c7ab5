#pragma once
// The player's cosmetic items (candle shapes, glitters, ribbons, wicks): which are unlocked
// and chosen, putting the chosen ones on the level, and the level-end offers.
//
// The record is the save system's live one, fetched again before every use. A record or
// an offer row that names an item the lists do not hold (a damaged file, a bad row) is
// logged once and shows item 0; the record itself is never rewritten for it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ItemOffer.h"
#include "core/Singleton.h"
#include "platform/Object.h"

class CollectableCandle;
class GameSettings;
class PersistentManagerRoot;
struct CandleData;
struct SaveData;

namespace engine {
class Mesh;
}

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

  /// Puts the chosen shape, candle type and wick on one candle (the starting row's fresh
  /// candles, made after the last refresh).
  void DressCandle(CollectableCandle& candle);

 private:
  struct CandleLook {
    std::shared_ptr<engine::Mesh> mesh;
    const CandleData* data = nullptr;
    int wick = 0;
  };

  SaveData& Record() const;
  void Save();
  CandleLook ChosenCandleLook() const;
  static void Dress(CollectableCandle& candle, const CandleLook& look);
  /// `index` when the list holds it; otherwise 0 (-1 for an empty list), reported once.
  int Checked(size_t listSize, int index, const char* what) const;
  /// Whether the row is a candle row whose candle belongs to the current mode.
  bool IsCandleOfCurrentMode(const ItemOffer& row) const;
  void Report(const std::string& key, const std::string& line) const;

  mutable engine::Ref<PersistentManagerRoot> _persistentManagerRoot;
  mutable std::shared_ptr<SaveData> _saveData;
  int _wickIndex = 0;
  mutable std::vector<std::string> _reported;  // keys of bad values already logged
};
