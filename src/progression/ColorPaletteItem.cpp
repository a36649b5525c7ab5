/*
 * Runs one palette cell of the shop: it shows the colours and sells the palette for coins or for a
 * number of watched rewarded ads. CheckColorPaletteItem has to run first, since it sets the
 * palette data, ad counter and payment kind that the other methods read. A press only reports the
 * cell to the shop screen; SetSelectItem does the selecting or starts the payment, and both ways
 * of paying end in UnlockItem and CheckItemSelectCondition. Unlocks and ad counts are kept in
 * PlayerPrefs, coins in the save record.
 */
#include "progression/ColorPaletteItem.h"

#include "core/publisher/Kestrine.h"
#include "core/widgets/ItemSprites.h"
#include "liveops/AdvertisementManager.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "persistence/SaveSystemManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/ColorPaletteManager.h"
#include "progression/ProgressionSession.h"
#include "progression/ShopUIController.h"

using engine::PlayerPrefs;

namespace {

// Null without a save manager, so callers check it: events then report level 1 and a coin purchase
// is refused.
SaveData* Record() {
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  return saves ? saves->GetSaveData() : nullptr;
}

void SaveRecord(SaveData& data) {
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  if (PersistentManagerRoot* root = saves ? saves->GetPersistentManagerRoot() : nullptr) {
    root->GetSaveSystem().SaveTheData(data);
  }
}

}  // namespace

// Stored unlocks are found by this exact text; changing it would make palettes already unlocked
// read as locked.
std::string ColorPaletteItem::UnlockKey(int paletteID) {
  return "Color_Palette_Item_" + std::to_string(paletteID) + "_Unlocked";
}

std::string ColorPaletteItem::CounterKey(int paletteID) {
  return "Color_Palette_Item_" + std::to_string(paletteID) + "_RW_Counter";
}

void ColorPaletteItem::Awake() {
  // Bound when the cell first wakes, so the first press after the shop opens already counts.
  if (engine::Button* button = _myButton.Get())
    button->AddListener(*this, &ColorPaletteItem::OnClicked);
}

void ColorPaletteItem::OnEnable() { ShowPalette(); }

void ColorPaletteItem::ShowPalette() {
  const std::vector<engine::Color>& colors = _colorPaletteData.candlePaletteColors;
  for (size_t k = 0; k < _colorPaletteImageArray.size(); ++k) {
    engine::Image* swatch = _colorPaletteImageArray[k].Get();
    if (!swatch) continue;
    // Switches images both ways, since a cell can be given other data later: with 5 images and 3
    // colours, indexes 3 and 4 are hidden.
    swatch->gameObject().SetActive(k < colors.size());
    if (k < colors.size()) swatch->color = colors[k];
  }
  if (engine::Image* picture = _colorPaletteImage.Get()) {
    picture->sprite = GameSprites::PalettePicture(_colorPaletteData);
  }
}

ShopUIController* ColorPaletteItem::Shop() const {
  // A shop assigned to the cell takes precedence over the global instance.
  return shop.Get() ? shop.Get() : ShopUIController::Instance();
}

void ColorPaletteItem::OnClicked() {
  if (ShopUIController* screen = Shop()) screen->SetCurrentColorPalette(*this);
}

void ColorPaletteItem::Event(const char* name) const {
  const SaveData* data = Record();
  Kestrine::Event(name, data ? data->levelNumber : 1,
                  Params::New().Set("item_index", GetPaletteID()));
}

void ColorPaletteItem::CheckColorPaletteItem(int priceThreshold, const PaletteData& targetData) {
  _colorPaletteData = targetData;
  ShowPalette();
  const int price = _colorPaletteData.shopPriceValue;
  _isItemUnlocked = PlayerPrefs::GetInt(UnlockKey(GetPaletteID()), 0);
  // A price of -1 unlocks the palette at once. UnlockItem also stores that, so SetSelectItem later
  // finds it unlocked without payment.
  if (_isItemUnlocked == 1 || price == -1) {
    UnlockItem();
    return;
  }
  if (engine::GameObject* info = _infoText ? &_infoText->gameObject() : nullptr) {
    info->SetActive(false);
  }
  // Below the threshold the price is a number of ads, otherwise an amount of coins: with a
  // threshold of 10, price 3 means three videos and price 10 means ten coins.
  if (price < priceThreshold) {
    _rwCounter = PlayerPrefs::GetInt(CounterKey(GetPaletteID()), 0);
    _isRwItem = 1;
    if (engine::GameObject* panel = _rwPanel.Get()) panel->SetActive(true);
    if (engine::GameObject* panel = _moneyPanel.Get()) panel->SetActive(false);
    ShowVideoCount();
    return;
  }
  _isRwItem = 0;
  if (engine::GameObject* panel = _rwPanel.Get()) panel->SetActive(false);
  if (engine::GameObject* panel = _moneyPanel.Get()) panel->SetActive(true);
  if (engine::Text* money = _moneyText.Get()) money->SetText(std::to_string(price));
}

void ColorPaletteItem::ShowVideoCount() {
  if (engine::Text* count = _rwText.Get()) {
    count->SetText(std::to_string(_rwCounter) + "/" +
                   std::to_string(_colorPaletteData.shopPriceValue));
  }
}

// Also runs whenever CheckColorPaletteItem meets an unlocked palette, so anything added here has
// to bear repetition.
void ColorPaletteItem::UnlockItem() {
  PlayerPrefs::SetInt(UnlockKey(GetPaletteID()), 1);
  _isItemUnlocked = 1;
  if (engine::GameObject* panel = _moneyPanel.Get()) panel->SetActive(false);
  if (engine::GameObject* panel = _rwPanel.Get()) panel->SetActive(false);
  if (engine::Text* info = _infoText.Get()) info->gameObject().SetActive(true);
}

void ColorPaletteItem::CheckItemSelectCondition(const std::shared_ptr<engine::Sprite>& sprite,
                                                bool isSelected) {
  if (engine::Image* frame = _backgroundImage.Get()) frame->sprite = sprite;
  if (engine::Text* info = _infoText.Get()) info->SetText(isSelected ? "SELECTED" : "SELECT");
  // Deselecting changes just the look of this cell; the stored index is left to the cell that gets
  // selected.
  if (!isSelected) return;
  PlayerPrefs::SetInt(ColorPaletteManager::kIndexKey, GetPaletteID());
  if (ColorPaletteManager* manager = ColorPaletteManager::Instance()) {
    manager->LoadCurrentColorPalette();
  }
}

void ColorPaletteItem::SetSelectItem(bool isSelected,
                                     std::shared_ptr<engine::Sprite> selectedSprite) {
  _isItemUnlocked = PlayerPrefs::GetInt(UnlockKey(GetPaletteID()), 0);
  // Past this point the palette is locked and being selected, so it has to be paid for.
  // Deselecting never starts a payment.
  if (_isItemUnlocked != 0 || !isSelected) {
    CheckItemSelectCondition(selectedSprite, isSelected);
    return;
  }
  if (_isRwItem == 1) {
    // Kept in the cell because the ad result comes through a callback that carries no sprite.
    _lastSprite = std::move(selectedSprite);
    Event("palettes_rw_started");
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (!ads) return;
    // The result may come after the shop is gone; it then counts for no one.
    engine::Ref<ColorPaletteItem> self(this);
    ads->ShowRewarded([self](VNRewardedAdResult result) {
      if (ColorPaletteItem* cell = self.Get()) cell->OnItemRewardedFinished(result);
    });
    return;
  }
  SaveData* data = Record();
  const int price = _colorPaletteData.shopPriceValue;
  // A balance of exactly the price is enough: 50 coins buy a palette priced 50 and leave 0.
  if (!data || data->coin < price || data->coin == 0) return;
  data->coin -= price;
  ShopUIController* screen = Shop();
  if (ProgressionSession* attempt = screen ? screen->session.Get() : nullptr) {
    // The session gets the new total, not the difference, so it agrees with the save record.
    attempt->SetCoin(data->coin);
  }
  SaveRecord(*data);
  UnlockItem();
  CheckItemSelectCondition(selectedSprite, true);
  // The palette is already unlocked here, so a SetSelectItem call made by the shop in response
  // takes the branch for unlocked palettes and charges nothing more.
  if (screen) screen->SetCurrentColorPalette(*this);
  Event("palettes_purchased");
}

void ColorPaletteItem::OnItemRewardedFinished(VNRewardedAdResult result) {
  switch (result) {
    case VNRewardedAdResult::Finished:
      break;
    case VNRewardedAdResult::Skipped:
      Event("palettes_rw_failed");
      return;
    // Results other than Finished and Skipped change nothing and send no event.
    default:
      return;
  }
  _rwCounter += 1;
  ShowVideoCount();
  // Stored after each finished ad, so the count is not lost with the cell; CheckColorPaletteItem
  // reads it back.
  PlayerPrefs::SetInt(CounterKey(GetPaletteID()), _rwCounter);
  Event("palettes_rw_completed");
  // With a price of 3, counts 1 and 2 stop here and the third ad goes on to unlock and select the
  // palette.
  if (_rwCounter < _colorPaletteData.shopPriceValue) return;
  UnlockItem();
  CheckItemSelectCondition(_lastSprite, true);
  if (ShopUIController* screen = Shop()) screen->SetCurrentColorPalette(*this);
  Event("palette_unlocked");
}
