/*
 * Prices decide both whether a palette counts as free and which grid its shop cell joins, so Awake
 * writes them into the palette list before the choice is loaded on enable and the cells are filled
 * in Start. The choice and the unlocks are only read from the preferences here. Other code reaches
 * the current palette through the ChosenPalette hook, and the change event tells it when to read
 * again.
 */
#include "progression/ColorPaletteManager.h"

#include <string>

#include "core/GameSettings.h"
#include "core/PalettePrices.h"
#include "core/publisher/Kestrine.h"
#include "core/widgets/PopupManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/ColorPaletteItem.h"
#include "progression/ShopUIController.h"

void ColorPaletteManager::Awake() {
  Singleton<ColorPaletteManager>::Awake();
  ApplyPrices();
  // The hook looks the manager up at each call, so it yields null when there is none. Its pointer
  // leads to the manager's own copy, whose contents change with the next load.
  ChosenPalette::current = []() -> const PaletteData* {
    const ColorPaletteManager* manager = Instance();
    return manager ? &manager->_currentColorPalette : nullptr;
  };
}

// The price -1 stands for free, so the answer depends on ApplyPrices having run.
bool ColorPaletteManager::IsUnlocked(const PaletteData& palette) {
  return palette.shopPriceValue == -1 ||
         engine::PlayerPrefs::GetInt(ColorPaletteItem::UnlockKey(palette.colorPaletteID), 0) == 1;
}

// With four palettes, a stored 5 gives 0, and so does a stored 2 whose palette is locked. An empty
// list also gives 0, so the caller must check the count before it indexes.
int ColorPaletteManager::ChosenIndex() const {
  const int stored = engine::PlayerPrefs::GetInt(kIndexKey, 0);
  const int count = static_cast<int>(_colorPaletteDataArray.size());
  return stored >= 0 && stored < count && IsUnlocked(_colorPaletteDataArray[size_t(stored)])
             ? stored
             : 0;
}

void ColorPaletteManager::LoadCurrentColorPalette() {
  const int count = static_cast<int>(_colorPaletteDataArray.size());
  const int stored = engine::PlayerPrefs::GetInt(kIndexKey, 0);
  const int index = ChosenIndex();
  if (index != stored && count > 0 && !_badIndexReported) {
    _badIndexReported = true;
    engine::Log::Warning(std::string(kIndexKey) + " " + std::to_string(stored) +
                         " names no palette the player owns (of " + std::to_string(count) +
                         "); palette 0 is used");
  }
  // Index and palette are set before the event, so a listener that reads the current palette gets
  // the new one.
  _currentColorPaletteIndex = index;
  if (count > 0) _currentColorPalette = _colorPaletteDataArray[static_cast<size_t>(index)];
  if (OnColorPaletteChanged.ListenerCount() > 0) OnColorPaletteChanged.Raise();
}

void ColorPaletteManager::Start() {
  CheckColorPaletteShopItems();
  if (_colorPalettePopupData) {
    // The popup data is shared and may outlive this manager, so the handler keeps a Ref and does
    // nothing once that is empty.
    engine::Ref<ColorPaletteManager> self(this);
    _colorPalettePopupData->popupButtonFunction = [self] {
      if (ColorPaletteManager* manager = self.Get()) manager->ColorPalettePopupButtonFunction();
    };
  }
}

void ColorPaletteManager::ApplyPrices() {
  if (!_gameSettings || _colorPaletteDataArray.empty()) return;
  std::string why;
  const std::optional<std::vector<int>> prices = PalettePrices::ParseFor(
      _gameSettings->colorPalettePriceArray, _colorPaletteDataArray.size(), &why);
  if (!prices) {
    engine::Log::Warning("palettes: the price list \"" + _gameSettings->colorPalettePriceArray +
                         "\" is not used (" + why + "); each palette keeps its own price");
    return;
  }
  for (size_t i = 0; i < _colorPaletteDataArray.size(); ++i) {
    _colorPaletteDataArray[i].shopPriceValue = (*prices)[i];
  }
}

void ColorPaletteManager::CheckColorPaletteShopItems() {
  if (!_gameSettings) return;
  const int threshold = _gameSettings->colorPaletteItemPriceThreshold;
  for (size_t i = 0; i < _colorPaletteDataArray.size(); ++i) {
    const PaletteData& palette = _colorPaletteDataArray[i];
    // Cells pair with palettes by position; a palette without a cell is passed over.
    ColorPaletteItem* cell = i < _colorPaletteItems.size() ? _colorPaletteItems[i].Get() : nullptr;
    if (!cell) continue;
    const bool video = PalettePrices::IsVideoPrice(palette.shopPriceValue, threshold);
    if (engine::Transform* layout = _colorPaletteLayouts[video ? 1 : 0].Get()) {
      cell->transform().SetParent(layout, false);
    }
    cell->transform().SetLocalScale(engine::Vec3(1));
    cell->CheckColorPaletteItem(threshold, palette);
  }
}

void ColorPaletteManager::ColorPalettePopupButtonFunction() {
  if (showShop) showShop();
  if (ShopUIController* shop = ShopUIController::Instance()) shop->SwitchToColorPaletteTab();
  if (PopupManager* popups = PopupManager::Instance()) popups->ClosePanelFunction();
  const std::string type = _colorPalettePopupData ? _colorPalettePopupData->popupType : "";
  Kestrine::Event("popup_accepted", engine::PlayerPrefs::GetInt("Last_Played_Level", 1),
                  Params::New().Set("popup_type", type));
}
