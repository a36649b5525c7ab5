#pragma once
// What remote values may never do to the tuning asset, whatever they hold.
#include <cmath>
#include <type_traits>
#include <vector>

#include "FuzzSupport.h"
#include "core/GameSettings.h"
#include "core/RecordJson.h"

namespace fuzz {

/// The tuning asset as shipped, read once.
inline const GameSettings& ShippedSettings() {
  static const GameSettings settings = GameSettings::LoadFromFile(
      std::filesystem::path(CANDLES_ASSET_DIR) / "tuning" / "game_settings.json");
  return settings;
}

/// Visits every field of a record and its nested records; false once a float is not finite.
struct AllFinite {
  bool finite = true;

  template <class T>
  void operator()(const char*, T& field) {
    if constexpr (std::is_same_v<T, float>) {
      finite = finite && std::isfinite(field);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
      for (int i = 0; i < 3; ++i) finite = finite && std::isfinite(field[i]);
    } else if constexpr (std::is_same_v<T, std::vector<float>>) {
      for (float v : field) finite = finite && std::isfinite(v);
    } else if constexpr (VisitableBy<T, AllFinite>) {
      field.VisitFields(*this);
    } else if constexpr (requires { typename T::value_type; }) {
      if constexpr (VisitableBy<typename T::value_type, AllFinite>) {
        for (auto& item : field) item.VisitFields(*this);
      }
    }
  }
};

inline bool InLevelRange(int value, int lo) {
  return value >= lo && value <= GameSettings::kMaxLevelNumber;
}

/// The promises of the remote overrides on `s`, the asset after them.
inline void CheckSettings(GameSettings& s) {
  AllFinite finite;
  s.VisitFields(finite);
  FUZZ_CHECK(finite.finite, "every tuning number is finite");
  for (const auto* table : {&s.bonusTable, &s.longerStackTable}) {
    for (const GameSettings::UpgradeLevel& row : *table) {
      FUZZ_CHECK(row.cost >= 0, "no upgrade pays the player");
    }
  }
  FUZZ_CHECK(s.storeMultipliers.size() == s.storePrices.size() &&
                 s.storeRewardedNeeded.size() == s.storePrices.size(),
             "the three store arrays change together");
  for (int price : s.storePrices) FUZZ_CHECK(price >= 0, "no store pays the player");
  for (int needed : s.storeRewardedNeeded) FUZZ_CHECK(needed >= 0, "store videos count up");
  FUZZ_CHECK(InLevelRange(s.brandStartLevel, 0) && InLevelRange(s.brandForceLevelRate, -1) &&
                 InLevelRange(s.shopForceLandStartLevel, 0) &&
                 InLevelRange(s.shopForceLandLevelFrequency, -1) &&
                 InLevelRange(s.colorPalettePopupStartLevel, 0) &&
                 InLevelRange(s.colorPalettePopupShowLevelFreq, -1) &&
                 InLevelRange(s.firstInterstitialLevel, 0),
             "level numbers and periods keep level arithmetic within an int");

  // The asset after the overrides is written and read back the same (--print-settings).
  std::string error;
  const nlohmann::json written = engine::ParseJson(s.ToJson().dump(), &error);
  FUZZ_CHECK(written.is_object(), "the settings write as a JSON object");
  GameSettings again;
  again.ReadJson(written);
  FUZZ_CHECK(again.ToJson() == s.ToJson(), "the settings read back the same");
}

}  // namespace fuzz
