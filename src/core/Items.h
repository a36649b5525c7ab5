#pragma once
// The cosmetic item records, authored in the tuning asset. Meshes and pictures are named by
// their asset names until the renderer loads assets; an item's index in its list is its
// identity everywhere (save record, offers, shop).
#include <string>

#include "core/RecordJson.h"

namespace Items {

/// The game's candle modes; their names are parts of preference keys and event names.
enum class CandleTypes { CORE_LOOP = 0, SUMMER_MODE = 1 };

inline std::string Name(CandleTypes type) {
  return type == CandleTypes::SUMMER_MODE ? "SUMMER_MODE" : "CORE_LOOP";
}

struct CandleItem {
  CandleTypes candleType = CandleTypes::CORE_LOOP;
  bool unlocked = false;  // rebuilt from the save record at every level load
  int levelLimit = 0;
  std::string candleMesh;  // mesh asset name
  std::string fillImage;   // sprite asset names from here on
  std::string unfilledImage;
  std::string rarityImage;
  std::string lockItemText;

  template <class V>
  void VisitFields(V& v) {
    v("candleType", candleType);
    v("unlocked", unlocked);
    v("levelLimit", levelLimit);
    v("candleMesh", candleMesh);
    v("fillImage", fillImage);
    v("unfilledImage", unfilledImage);
    v("rarityImage", rarityImage);
    v("lockItemText", lockItemText);
  }
};

struct GlitterItem {
  bool unlocked = false;
  int levelLimit = 0;
  std::string glitterSprite;  // sprite asset names
  std::string fillImage;
  std::string rarityImage;

  template <class V>
  void VisitFields(V& v) {
    v("unlocked", unlocked);
    v("levelLimit", levelLimit);
    v("glitterSprite", glitterSprite);
    v("fillImage", fillImage);
    v("rarityImage", rarityImage);
  }
};

struct RibbonItem {
  bool unlocked = false;
  std::string ribbonMesh;  // mesh asset name
  std::string fillImage;   // sprite asset name

  template <class V>
  void VisitFields(V& v) {
    v("unlocked", unlocked);
    v("ribbonMesh", ribbonMesh);
    v("fillImage", fillImage);
  }
};

}  // namespace Items

namespace Enums {
enum class ItemTypes { Glitter = 0, CandleMesh = 1, Ribbon = 2 };
}  // namespace Enums

template <>
struct EnumNames<Items::CandleTypes> {
  static constexpr const char* names[] = {"CORE_LOOP", "SUMMER_MODE"};
};

template <>
struct EnumNames<Enums::ItemTypes> {
  static constexpr const char* names[] = {"Glitter", "CandleMesh", "Ribbon"};
};
