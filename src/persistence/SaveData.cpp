#include "persistence/SaveData.h"

#include "core/GameSettings.h"
#include "core/publisher/RemoteConfig.h"
#include "platform/Log.h"
#include "platform/text/Utf8.h"

SaveData::SaveData()
    : isVibrationEnabled(RemoteConfig::GetInstance().GetBool("default_vibration_mode", true)) {}

engine::OrderedJson SaveData::ToJson() const {
  engine::OrderedJson json = engine::OrderedJson::object();
  json["coin"] = coin;
  json["levelNumber"] = levelNumber;
  json["lastPlayedUniqueLevel"] = lastPlayedUniqueLevel;
  json["playerHighScore"] = playerHighScore;
  json["isTutorialRequired"] = isTutorialRequired;
  json["firstStackLevel"] = firstStackLevel;
  json["bonusLevel"] = bonusLevel;
  json["isVibrationEnabled"] = isVibrationEnabled;
  json["isSoundEnabled"] = isSoundEnabled;
  json["glitterUpgradesPurchased"] = glitterUpgradesPurchased;
  json["candleUpgradesPurchased"] = candleUpgradesPurchased;
  json["ribbonUpgradesPurchased"] = ribbonUpgradesPurchased;
  json["chosenCandleIndex"] = chosenCandleIndex;
  json["chosenGlitterIndex"] = chosenGlitterIndex;
  json["chosenRibbonIndex"] = chosenRibbonIndex;
  json["brandName"] = brandName;
  json["brandFontIndex"] = brandFontIndex;
  json["chosenWickIndex"] = chosenWickIndex;
  json["storesBought"] = storesBought;
  json["rewardedWatchedForStore"] = rewardedWatchedForStore;
  return json;
}

std::string SaveData::ToJsonText() const {
  // A brand name typed on a device may not be valid UTF-8; replace such bytes rather than
  // fail the whole save.
  return ToJson().dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
}

int SaveData::ReadFrom(engine::JsonReader& reader) {
  const int rejectedBefore = reader.Rejected();
  reader.Read("coin", coin);
  reader.Read("levelNumber", levelNumber);
  reader.Read("lastPlayedUniqueLevel", lastPlayedUniqueLevel);
  reader.Read("playerHighScore", playerHighScore);
  reader.Read("isTutorialRequired", isTutorialRequired);
  reader.Read("firstStackLevel", firstStackLevel);
  reader.Read("bonusLevel", bonusLevel);
  reader.Read("isVibrationEnabled", isVibrationEnabled);
  reader.Read("isSoundEnabled", isSoundEnabled);
  reader.Read("glitterUpgradesPurchased", glitterUpgradesPurchased);
  reader.Read("candleUpgradesPurchased", candleUpgradesPurchased);
  reader.Read("ribbonUpgradesPurchased", ribbonUpgradesPurchased);
  reader.Read("chosenCandleIndex", chosenCandleIndex);
  reader.Read("chosenGlitterIndex", chosenGlitterIndex);
  reader.Read("chosenRibbonIndex", chosenRibbonIndex);
  reader.Read("brandName", brandName);
  reader.Read("brandFontIndex", brandFontIndex);
  reader.Read("chosenWickIndex", chosenWickIndex);
  reader.Read("storesBought", storesBought);
  reader.Read("rewardedWatchedForStore", rewardedWatchedForStore);
  return reader.Rejected() - rejectedBefore;
}

int SaveData::CorrectValues() {
  int corrected = 0;
  // Out of range, a value goes to the nearest end of it, so a level number too large for
  // the game's arithmetic keeps the player's progress rather than starting over.
  auto clamp = [&](const char* key, int& field, int lo, int hi) {
    if (field >= lo && field <= hi) return;
    const int kept = field < lo ? lo : hi;
    engine::Log::Warning("save file: \"" + std::string(key) + "\" was " + std::to_string(field) +
                         "; using " + std::to_string(kept));
    field = kept;
    ++corrected;
  };
  // Both level numbers index level tables as "number - 1"; the level end adds one.
  clamp("levelNumber", levelNumber, 1, GameSettings::kMaxLevelNumber);
  clamp("lastPlayedUniqueLevel", lastPlayedUniqueLevel, 1, GameSettings::kMaxLevelNumber);
  // Each finished store video adds one.
  for (int& watched : rewardedWatchedForStore) {
    clamp("rewardedWatchedForStore", watched, 0, GameSettings::kMaxCounter);
  }

  // The sign shows no more; a longer name would only be read and written again at every save.
  const std::string_view shown = engine::Utf8::FirstCodePoints(brandName, kMaxBrandNameLength);
  if (shown.size() < brandName.size()) {
    engine::Log::Warning("save file: \"brandName\" had " +
                         std::to_string(engine::Utf8::CountCodePoints(brandName)) +
                         " characters; keeping the first " + std::to_string(kMaxBrandNameLength));
    brandName = std::string(shown);
    ++corrected;
  }

  // The store cards index this array by store number.
  if (rewardedWatchedForStore.size() != size_t(kStoreCount)) {
    engine::Log::Warning("save file: \"rewardedWatchedForStore\" had " +
                         std::to_string(rewardedWatchedForStore.size()) + " elements; using " +
                         std::to_string(kStoreCount) + " and keeping the first ones");
    rewardedWatchedForStore.resize(size_t(kStoreCount), 0);
    ++corrected;
  }
  return corrected;
}
