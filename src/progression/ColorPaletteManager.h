#pragma once
// The wax colour palettes: which one is chosen, and an event whenever it is (re)loaded so
// the wax pools recolour at once. A minimal holder: the shop cells, prices and the palette
// popup come with the shop.
#include <vector>

#include "core/GameEvent.h"
#include "core/PaletteData.h"
#include "core/Singleton.h"
#include "platform/Math.h"

class ColorPaletteManager : public Singleton<ColorPaletteManager> {
  ENGINE_COMPONENT(ColorPaletteManager)

 public:
  /// Raised every time the current palette is (re)loaded.
  static inline GameEvent<>& OnColorPaletteChanged = ChosenPalette::OnColorPaletteChanged;

  std::vector<PaletteData> _colorPaletteDataArray;  // by palette ID
  PaletteData _currentColorPalette;
  int _currentColorPaletteIndex = 0;

  void Awake() override;
  void OnEnable() override { LoadCurrentColorPalette(); }

  /// Loads the palette stored under "Color_Palette_Index" and announces it. A stored index
  /// this build has no palette for is logged and gives palette 0.
  void LoadCurrentColorPalette();
  const PaletteData& GetCurrentColorPalette() const { return _currentColorPalette; }
  void SetCurrentColorPalette(const PaletteData& palette) { _currentColorPalette = palette; }
};
