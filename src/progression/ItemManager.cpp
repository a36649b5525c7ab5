/*
 * Item choices flow from the save record through a range check into a look, which is then put on
 * the candles, ribbons and glitter stations of the scene. InitItems rebuilds the unlocked flags in
 * the shared settings from the record, so it belongs before code that reads those flags. Claims
 * and the candle, glitter and ribbon setters change the record, save it and refresh the scene, in
 * that order. The offer queries only read the offer table, where the order of the rows decides
 * which one wins.
 */
#include "progression/ItemManager.h"

#include <algorithm>

#include "candles/CandleAssets.h"
#include "candles/CandleManager.h"
#include "candles/CollectableCandle.h"
#include "candles/GlitterDropper.h"
#include "core/GameSettings.h"
#include "liveops/CustomEventManager.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshFilter.h"

using Enums::ItemTypes;

namespace {

constexpr const char* kRibbonTag = "Ribbon";

// (level - start) / span and (level - start + 1) / span, in floating point. False for a
// row whose end lies before its start.
bool Fill(const ItemOffer& row, int level, float& before, float& after) {
  // Both end levels count. A row from 3 to 7 has span 5, so level 5 gives 2/5 = 0.4 before and 3/5
  // = 0.6 after, and level 7 ends at exactly 1.
  const int span = row.endLevel - row.startLevel + 1;
  if (span <= 0) return false;
  before = static_cast<float>(level - row.startLevel) / static_cast<float>(span);
  after = static_cast<float>(level - row.startLevel + 1) / static_cast<float>(span);
  return true;
}

// The index is used unchecked, so callers test it against the list first.
template <class Item>
void MarkUnlocked(std::vector<Item>& items, int index) {
  items[static_cast<size_t>(index)].unlocked = true;
}

}  // namespace

// ---- the record ----------------------------------------------------------------------

SaveData& ItemManager::Record() const {
  // The save system's record replaces the cached one whenever it exists. Without it the last
  // record seen stays in use, and a blank one is made only if there is none. The blank one is
  // kept, so later calls return the same object and changes to it last for the session.
  if (!_persistentManagerRoot) {
    _persistentManagerRoot = engine::World::Current().FindObjectOfType<PersistentManagerRoot>();
  }
  if (PersistentManagerRoot* root = _persistentManagerRoot.Get()) {
    if (const std::shared_ptr<SaveData>& live = root->GetSaveSystem().SharedData()) {
      _saveData = live;
    }
  }
  if (!_saveData) {
    Report("record", "items: no save record; the starting items show and claims are not kept");
    _saveData = std::make_shared<SaveData>();
  }
  return *_saveData;
}

// This writes the cached record and dereferences it, so Record() must have run first, as it does
// in each caller. Without a persistent root nothing is written.
void ItemManager::Save() {
  if (PersistentManagerRoot* root = _persistentManagerRoot.Get()) {
    root->GetSaveSystem().SaveTheData(*_saveData);
  }
}

// The key, not the text, decides whether a line was already logged. It holds the bad value where
// there is one, so two different bad indexes each get their line.
void ItemManager::Report(const std::string& key, const std::string& line) const {
  if (std::find(_reported.begin(), _reported.end(), key) != _reported.end()) return;
  _reported.push_back(key);
  engine::Log::Warning(line);
}

// With four items, index 6 or -1 comes back as 0. The report for an empty list leaves the index
// out of its key, so all indexes share one line there.
int ItemManager::Checked(size_t listSize, int index, const char* what) const {
  if (index >= 0 && static_cast<size_t>(index) < listSize) return index;
  if (listSize == 0) {
    Report(std::string(what) + "-empty", std::string("items: no items for ") + what);
    return -1;
  }
  Report(std::string(what) + std::to_string(index),
         std::string("items: ") + what + " " + std::to_string(index) + " names no item (of " +
             std::to_string(listSize) + "); item 0 shows instead");
  return 0;
}

// ---- putting the chosen items on the level --------------------------------------------

void ItemManager::InitItems() {
  _persistentManagerRoot = engine::World::Current().FindObjectOfType<PersistentManagerRoot>();
  SaveData& data = Record();
  if (gameSettings) {
    GameSettings& s = *gameSettings;
    // The flags live in the settings, not in the record, so they are cleared first; otherwise
    // unlocks from a previously loaded record would remain.
    for (auto& item : s.candleItems) item.unlocked = false;
    for (auto& item : s.glitterItems) item.unlocked = false;
    for (auto& item : s.ribbonItems) item.unlocked = false;
    // A bad index is skipped: unlocking item 0 for it would hand out nothing new.
    for (int index : data.candleUpgradesPurchased) {
      if (Checked(s.candleItems.size(), index, "candleUpgradesPurchased") == index) {
        MarkUnlocked(s.candleItems, index);
      }
    }
    for (int index : data.ribbonUpgradesPurchased) {
      if (Checked(s.ribbonItems.size(), index, "ribbonUpgradesPurchased") == index) {
        MarkUnlocked(s.ribbonItems, index);
      }
    }
    for (int index : data.glitterUpgradesPurchased) {
      if (Checked(s.glitterItems.size(), index, "glitterUpgradesPurchased") == index) {
        MarkUnlocked(s.glitterItems, index);
      }
    }
  }
  // The wick in use is a working copy. SetCurrentWick changes only this copy, so the next
  // InitItems returns to the recorded wick.
  _wickIndex = data.chosenWickIndex;
  RefreshSceneItems();
}

// Parts that cannot be resolved stay null, and Dress then leaves that part of the candle as it is.
ItemManager::CandleLook ItemManager::ChosenCandleLook() const {
  CandleLook look;
  if (!gameSettings) return look;
  const SaveData& data = Record();
  const int candle =
      Checked(gameSettings->candleItems.size(), data.chosenCandleIndex, "chosenCandleIndex");
  if (candle >= 0) {
    look.mesh =
        CandleAssets::CandleMesh(gameSettings->candleItems[static_cast<size_t>(candle)].candleMesh);
    CandleManager* types = CandleManager::Instance();
    if (types && !types->_candleDataArray.empty()) look.data = &types->GetCandleData(candle);
  }
  // An empty wick list gives -1, which becomes 0 here; Dress takes 0 as closed wicks.
  look.wick = std::max(0, Checked(gameSettings->wickMeshes.size(), _wickIndex, "wick"));
  return look;
}

void ItemManager::Dress(CollectableCandle& candle, const CandleLook& look) {
  // A candle a mould door reshaped keeps its shape when a wick pickup refreshes the level.
  if (look.mesh && !candle.MeshChanged()) {
    if (auto* filter = candle.gameObject().GetComponent<engine::MeshFilter>()) {
      filter->SetSharedMesh(look.mesh);
    }
  }
  if (look.wick != 0) {
    candle.OpenWick(look.wick);
  } else {
    candle.CloseWicks();
  }
  if (look.data) candle.GetCandleData(*look.data);
}

void ItemManager::DressCandle(CollectableCandle& candle) { Dress(candle, ChosenCandleLook()); }

void ItemManager::RefreshSceneItems() {
  if (!gameSettings) return;
  const GameSettings& s = *gameSettings;
  const SaveData& data = Record();
  engine::World& world = engine::World::Current();

  // The look is worked out once and shared by all candles found below.
  const CandleLook look = ChosenCandleLook();
  for (CollectableCandle* candle : world.FindObjectsOfType<CollectableCandle>()) {
    Dress(*candle, look);
  }

  const int ribbon = Checked(s.ribbonItems.size(), data.chosenRibbonIndex, "chosenRibbonIndex");
  if (ribbon >= 0) {
    auto mesh = CandleAssets::RibbonMesh(s.ribbonItems[static_cast<size_t>(ribbon)].ribbonMesh);
    // Ribbons are recognised by their tag alone, so a ribbon mesh without it keeps its shape.
    for (engine::MeshFilter* filter : world.FindObjectsOfType<engine::MeshFilter>()) {
      if (filter->gameObject().CompareTag(kRibbonTag)) filter->SetSharedMesh(mesh);
    }
  }

  const int glitter = Checked(s.glitterItems.size(), data.chosenGlitterIndex, "chosenGlitterIndex");
  if (glitter >= 0) {
    auto texture =
        CandleAssets::GlitterTexture(s.glitterItems[static_cast<size_t>(glitter)].glitterSprite);
    for (GlitterDropper* station : world.FindObjectsOfType<GlitterDropper>()) {
      station->SetTexture(texture);
    }
  }
}

// ---- offers --------------------------------------------------------------------------

bool ItemManager::IsCandleOfCurrentMode(const ItemOffer& row) const {
  // Rows of other types give false too, so callers that accept them must test the type separately.
  if (row.unlockType != ItemTypes::CandleMesh || !gameSettings) return false;
  const auto& candles = gameSettings->candleItems;
  if (row.unlockIndex < 0 || static_cast<size_t>(row.unlockIndex) >= candles.size()) {
    Report("offer" + std::to_string(row.unlockIndex),
           "items: an offer row names candle " + std::to_string(row.unlockIndex) +
               ", which does not exist; the row is passed over");
    return false;
  }
  return candles[static_cast<size_t>(row.unlockIndex)].candleType ==
         CustomEventManager::CurrentCandleMode();
}

// The first row in table order that has not ended wins, even if it has not started yet, so rows of
// one mode need to stand in order of their end level for the nearest offer to be found. The fill
// outputs are left untouched when no row fits.
std::optional<ItemOffer> ItemManager::GetCurrentCandleOffer(int level, float& fillAmount,
                                                            float& lastFillAmount) const {
  if (!gameSettings) return std::nullopt;
  for (const ItemOffer& row : gameSettings->itemOfferTable) {
    if (row.endLevel < level || !IsCandleOfCurrentMode(row)) continue;
    float before = 0;
    float after = 0;
    if (!Fill(row, level, before, after)) continue;
    // A row that has not started gives a negative share: level 1 in a row from 3 to 7 gives -2/5,
    // which is clamped to 0.
    lastFillAmount = engine::Clamp01(before);
    fillAmount = after;
    return row;
  }
  return std::nullopt;
}

// Glitter rows belong to no mode, so the type and end level are enough to pick one.
std::optional<ItemOffer> ItemManager::GetCurrentGlitterOffer(int level, float& fillAmount) const {
  if (!gameSettings) return std::nullopt;
  for (const ItemOffer& row : gameSettings->itemOfferTable) {
    if (row.endLevel < level || row.unlockType != ItemTypes::Glitter) continue;
    float before = 0;
    float after = 0;
    if (!Fill(row, level, before, after)) continue;
    fillAmount = after;
    return row;
  }
  return std::nullopt;
}

// The end level must match exactly: a row from 3 to 7 is returned for level 7 and not for 6 or 8.
std::optional<ItemOffer> ItemManager::GetCurrentOffer(int level) const {
  if (!gameSettings) return std::nullopt;
  for (const ItemOffer& row : gameSettings->itemOfferTable) {
    if (row.endLevel != level) continue;
    if (row.unlockType != ItemTypes::CandleMesh || IsCandleOfCurrentMode(row)) return row;
  }
  return std::nullopt;
}

void ItemManager::ClaimOffer(const ItemOffer& itemOffer) {
  if (!gameSettings) return;
  GameSettings& s = *gameSettings;
  SaveData& data = Record();
  const int index = itemOffer.unlockIndex;
  // A bad index is refused here instead of being replaced by 0 as in Checked, since that would
  // grant an item the offer does not name. The return comes before any change or save.
  auto names = [&](size_t listSize, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < listSize) return true;
    Report(std::string("claim") + what + std::to_string(index),
           std::string("items: an offer grants ") + what + " " + std::to_string(index) +
               ", which does not exist; nothing is claimed");
    return false;
  };
  switch (itemOffer.unlockType) {
    case ItemTypes::CandleMesh: {
      if (!names(s.candleItems.size(), "candle")) return;
      Items::CandleItem& candle = s.candleItems[static_cast<size_t>(index)];
      // The flag serves the running game, while the record lets InitItems restore it later.
      // Claiming the same item twice adds its index twice, which only sets the same flag again.
      candle.unlocked = true;
      data.candleUpgradesPurchased.push_back(index);
      data.chosenCandleIndex = index;
      // Each mode remembers its own candle; the summer switch restores it from here.
      engine::PlayerPrefs::SetInt(Items::Name(candle.candleType) + "_candle", index);
      break;
    }
    case ItemTypes::Glitter:
      if (!names(s.glitterItems.size(), "glitter")) return;
      MarkUnlocked(s.glitterItems, index);
      data.glitterUpgradesPurchased.push_back(index);
      data.chosenGlitterIndex = index;
      break;
    // Every type other than candle and glitter is handled as a ribbon.
    default:
      if (!names(s.ribbonItems.size(), "ribbon")) return;
      MarkUnlocked(s.ribbonItems, index);
      data.ribbonUpgradesPurchased.push_back(index);
      data.chosenRibbonIndex = index;
      break;
  }
  Save();
  RefreshSceneItems();
}

// Rows of both modes may share an end level. If a core and a summer candle both end at 10, the
// current mode decides which is claimed, and the search stops at the first match.
void ItemManager::ClaimItemByOfferEndLevel(int lastClickedOfferEndLevel) {
  if (!gameSettings) return;
  for (const ItemOffer& row : gameSettings->itemOfferTable) {
    if (row.endLevel != lastClickedOfferEndLevel) continue;
    if (row.unlockType != ItemTypes::CandleMesh || IsCandleOfCurrentMode(row)) {
      ClaimOffer(row);
      return;
    }
  }
}

// ---- choices -------------------------------------------------------------------------

void ItemManager::SetCurrentCandle(int index) {
  // The index is stored unchecked; the refresh does the range check, so a bad one shows item 0 but
  // stays in the record.
  Record().chosenCandleIndex = index;
  Save();
  RefreshSceneItems();
}

void ItemManager::SetCurrentGlitter(int index) {
  Record().chosenGlitterIndex = index;
  Save();
  RefreshSceneItems();
}

void ItemManager::SetCurrentRibbon(int index) {
  Record().chosenRibbonIndex = index;
  Save();
  RefreshSceneItems();
}

void ItemManager::SetCurrentWick(int index) {
  _wickIndex = index;
  RefreshSceneItems();
}

// The recorded number is returned without a range check, so it can differ from the candle that is
// shown.
int ItemManager::GetCurrentCandleIndex() const { return Record().chosenCandleIndex; }
int ItemManager::GetCurrentGlitterIndex() const { return Record().chosenGlitterIndex; }
