#pragma once
// One colour palette of the wax pools, and the chosen one as the pools see it without
// knowing the palette manager that chooses it.
#include <vector>

#include "core/GameEvent.h"
#include "platform/Math.h"

struct PaletteData {
  int colorPaletteID = 0;
  /// Slot k: the wax colour a pool using slot k puts on candles.
  std::vector<engine::Color> candlePaletteColors;
  /// Slot k: that pool's own darker shade.
  std::vector<engine::Color> candleDropperPaletteColors;
  int shopPriceValue = -1;
};

/// The palette manager raises `OnColorPaletteChanged` whenever it (re)loads the chosen
/// palette; `Current` is the live manager's palette, or null when none lives.
struct ChosenPalette {
  static inline GameEvent<> OnColorPaletteChanged;
  static inline const PaletteData* (*current)() = nullptr;  // set by the palette manager

  static const PaletteData* Current() { return current ? current() : nullptr; }
};
