#pragma once
// The wax colour palettes: which one is chosen, an event whenever it is (re)loaded so the
// wax pools and the shop's preview recolour at once, the palette cells of the shop (prices
// from the price list, sorted into the money and the video grid) and the palette popup's
// button.
//
// A stored "Color_Palette_Index" that names no palette, or names a palette that is still
// locked, gives palette 0 with one log line (the shop, once open, stores palette 0 in its
// place). A price list that cannot price every palette is logged and the palettes keep
// their own prices.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "core/PaletteData.h"
#include "core/PopupData.h"
#include "core/Singleton.h"
#include "platform/Math.h"
#include "platform/Object.h"

class ColorPaletteItem;
class GameSettings;

namespace engine {
class Transform;
}

class ColorPaletteManager : public Singleton<ColorPaletteManager> {
  ENGINE_COMPONENT(ColorPaletteManager)

 public:
  static constexpr const char* kIndexKey = "Color_Palette_Index";

  /// Raised every time the current palette is (re)loaded.
  static inline GameEvent<>& OnColorPaletteChanged = ChosenPalette::OnColorPaletteChanged;

  std::vector<PaletteData> _colorPaletteDataArray;                // by palette ID
  std::vector<engine::Ref<ColorPaletteItem>> _colorPaletteItems;  // the cells, same order
  /// Where the cells go: 0 the money-priced and free palettes, 1 the video palettes.
  std::array<engine::Ref<engine::Transform>, 2> _colorPaletteLayouts;
  GameSettings* _gameSettings = nullptr;
  std::shared_ptr<PopupData> _colorPalettePopupData;
  PaletteData _currentColorPalette;
  int _currentColorPaletteIndex = 0;
  /// Opens the shop (the UI coordinator's); the scene wiring sets it.
  std::function<void()> showShop;

  void Awake() override;
  void OnEnable() override { LoadCurrentColorPalette(); }
  void Start() override;

  /// Loads the palette stored under "Color_Palette_Index" and announces it.
  void LoadCurrentColorPalette();
  const PaletteData& GetCurrentColorPalette() const { return _currentColorPalette; }
  void SetCurrentColorPalette(const PaletteData& palette) { _currentColorPalette = palette; }
  /// The palette popup's button: the shop opens on its palette tab and the popup closes.
  void ColorPalettePopupButtonFunction();

  /// Whether the player may use `palette`: free, or unlocked.
  static bool IsUnlocked(const PaletteData& palette);

 private:
  /// The stored palette's place, when it names a palette the player may use; else 0.
  int ChosenIndex() const;
  /// Prices every palette from the tuning asset's price list.
  void ApplyPrices();
  void CheckColorPaletteShopItems();
  bool _badIndexReported = false;
};
