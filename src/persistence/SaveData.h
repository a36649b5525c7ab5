#pragma once
// The player's progress, kept in memory for the whole run and written whole to the save
// file after every change. The fields are in file order: the JSON keys are the field names
// in this order.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

struct SaveData {
  /// A fresh record; isVibrationEnabled comes from the remote "default_vibration_mode".
  SaveData();

  int coin = 0;
  int levelNumber = 1;            // next level to play, 1-based
  int lastPlayedUniqueLevel = 1;  // template chosen for levelNumber, 1-based
  int playerHighScore = 0;
  bool isTutorialRequired = true;
  int firstStackLevel = 0;
  int bonusLevel = 0;
  bool isVibrationEnabled = true;
  bool isSoundEnabled = true;
  std::vector<int> glitterUpgradesPurchased{0};
  std::vector<int> candleUpgradesPurchased{0};
  std::vector<int> ribbonUpgradesPurchased{0};
  int chosenCandleIndex = 0;
  int chosenGlitterIndex = 0;
  int chosenRibbonIndex = 0;
  std::string brandName;
  int brandFontIndex = 0;
  int chosenWickIndex = 0;
  std::vector<int> storesBought;
  std::vector<int> rewardedWatchedForStore{0, 0, 0, 0};  // one counter per store

  static constexpr int kStoreCount = 4;
  /// Longest brand name kept, in characters (code points): the sign and the stores' fronts
  /// fit this many.
  static constexpr size_t kMaxBrandNameLength = 16;

  engine::OrderedJson ToJson() const;
  /// Compact JSON, the save file's bytes.
  std::string ToJsonText() const;
  /// Overwrites the fields whose keys are present and of the right type; the reader logs
  /// the others by key. Returns how many keys were rejected.
  int ReadFrom(engine::JsonReader& reader);
  /// Brings values that would break the game later back into range (level numbers,
  /// counters, the brand name's length), logging each one. Returns how many fields were
  /// corrected.
  int CorrectValues();

  bool operator==(const SaveData&) const = default;
};
