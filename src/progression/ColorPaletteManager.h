#pragma once
// The wax colour palettes: which one is chosen, and an event whenever it is (re)loaded so
// the wax pools recolour at once. A minimal holder: the shop cells, prices and the palette
// popup come with the shop.
#include <vector>

#include "flow/GameEvent.h"
#include "flow/Singleton.h"
#include "platform/Math.h"

struct PaletteData {
  int colorPaletteID = 0;
  /// Slot k: the wax colour a pool using slot k puts on candles.
  std::vector<engine::Color> candlePaletteColors;
  /// Slot k: that pool's own darker shade.
  std::vector<engine::Color> candleDropperPaletteColors;
  int shopPriceValue = -1;
};

class ColorPaletteManager : public Singleton<ColorPaletteManager> {
  ENGINE_COMPONENT(ColorPaletteManager)

 public:
  /// Raised every time the current palette is (re)loaded.
  static inline GameEvent<> OnColorPaletteChanged;

  std::vector<PaletteData> _colorPaletteDataArray;  // by palette ID
  PaletteData _currentColorPalette;
  int _currentColorPaletteIndex = 0;

  void OnEnable() override { LoadCurrentColorPalette(); }

  /// Loads the palette stored under "Color_Palette_Index" and announces it. A stored index
  /// this build has no palette for is logged and gives palette 0.
  void LoadCurrentColorPalette();
  const PaletteData& GetCurrentColorPalette() const { return _currentColorPalette; }
  void SetCurrentColorPalette(const PaletteData& palette) { _currentColorPalette = palette; }
};
