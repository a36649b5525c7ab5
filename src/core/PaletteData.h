#pragma once
// One colour palette of the wax pools, and the chosen one as the pools see it without
// knowing the palette manager that chooses it. The palettes are authored in
// assets/tuning/palettes.json; a palette's ID is its place in that list.
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/RecordJson.h"
#include "platform/Math.h"

struct PaletteData {
  int colorPaletteID = 0;
  /// Slot k: the wax colour a pool using slot k puts on candles; also the cell's swatches
  /// and the shop preview's bands.
  std::vector<engine::Color> candlePaletteColors;
  /// Slot k: that pool's own darker shade.
  std::vector<engine::Color> candleDropperPaletteColors;
  /// Overwritten at every start from the price list: -1 free, below the price threshold a
  /// number of rewarded videos, else a price in money.
  int shopPriceValue = -1;
  std::string shopSprite;  // the cell's picture, by sprite asset name

  template <class V>
  void VisitFields(V& v) {
    v("shopSprite", shopSprite);
    v("colorPaletteID", colorPaletteID);
    v("candlePaletteColors", candlePaletteColors);
    v("candleDropperPaletteColors", candleDropperPaletteColors);
    v("shopPriceValue", shopPriceValue);
  }

  /// The palettes of a palette file ({"palettes": [...]}). A file that cannot be read gives
  /// none; IDs that are not the palettes' places in the list are logged (the shop finds a
  /// palette by its place).
  static std::vector<PaletteData> LoadFromFile(const std::filesystem::path& path);
};

/// The palette manager raises `OnColorPaletteChanged` whenever it (re)loads the chosen
/// palette; `Current` is the live manager's palette, or null when none lives.
struct ChosenPalette {
  static inline GameEvent<> OnColorPaletteChanged;
  static inline const PaletteData* (*current)() = nullptr;  // set by the palette manager

  static const PaletteData* Current() { return current ? current() : nullptr; }
};
