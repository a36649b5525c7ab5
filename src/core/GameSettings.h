#pragma once
// The game's one tuning asset: authored in assets/tuning/game_settings.json, partly
// overridden by remote configuration (RemoteConfigManager), and read directly by every
// component that needs a tuning value.
//
// One instance serves the whole process: start-up loads it once into a std::shared_ptr that
// it keeps until the process ends, and hands every component a plain `GameSettings*` field
// (`gameSettings`), like an asset reference. A plain pointer is safe here because the asset
// outlives every scene, and it copies with scene templates as a reference should: every
// copy points at the same asset. Tests give a component an instance of their own.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ItemOffer.h"
#include "core/Items.h"
#include "core/RecordJson.h"
#include "platform/Math.h"

class GameSettings {
 public:
  struct UpgradeLevel {
    float settingsValue = 0;  // starting candles, or price multiplier
    int cost = 0;

    template <class V>
    void VisitFields(V& v) {
      v("settingsValue", settingsValue);
      v("cost", cost);
    }
  };

  /// The highest level number read from outside (save, preferences, remote values): far
  /// beyond any player, and level arithmetic (the next level, the distance from a start
  /// level) stays within an int.
  static constexpr int kMaxLevelNumber = 1'000'000'000;
  /// The highest count read from outside for a counter the game adds one to (videos
  /// watched, levels played).
  static constexpr int kMaxCounter = 1'000'000'000;

  float minPlayerX = 0;
  float maxPlayerX = 0;
  float playerHorizontalSpeed = 0;
  float initialPlayerSpeed = 25;
  float maxZSpeed = 0;
  float minZSpeed = 0;
  float controllerSensitivity = 1;
  float cameraDistanceAdjustDuration = 0;
  float cameraScreenY = 0;
  float sawRotationSpeed = 0;
  float sawSwingSpeed = 0;
  float losePieceThrowVelocity = 0;
  float losePieceThrowDuration = 0;
  engine::Vec3 chainBreakVelocity{0, 0, 0};
  float priceAdditionPerTexture = 0;
  float priceAdditionPerLayer = 0;
  float priceAdditionPerMesh = 0;
  float priceAdditionForPackaging = 0;
  float ribbonTweenTime = 0;
  float heightPerScore = 0;
  float levelEndMoneyFirstDropWaitDuration = 0;
  float loseItButtonDelay = 0;
  float levelEndRaiseDuration = 0;
  int levelEndTitleChangeScoreInterval = 0;
  float levelEndHighScoreWaitDuration = 0;
  int levelEndWallGenerationCount = 0;
  float levelEndConfettiWaitDuration = 0;
  float levelEndOfferFillDuration = 0;
  float levelEndSellAnimationDuration = 0;
  std::vector<std::string> levelEndTitles;
  float shakingYVelocity = 0;
  float shakingZVelocity = 0;
  float playerSlowSpeed = 0;
  float sliceSlowDuration = 0;
  float playerPoolSpeed = 0;
  float frontStackMaxXDistance = 0;
  float frontStackXReachDuration = 0;
  float frontStackMaxXVelocity = 0;
  int firstInterstitialLevel = 0;
  bool interstitialTriggerOnLevelEnd = false;
  int interstitialInterval = 0;
  float wallHapticCooldown = 0;
  bool hapticEnabled = false;  // run-time switches, copied from the save record
  bool soundEnabled = false;
  float firstStackCount = 0;  // run-time, from the longer-chain table
  float scoreMultiplier = 0;  // run-time, from the bonus table
  float totalMeltDuration = 0;
  float poolRepairDuration = 0;
  float priceAdditionTextDisappearDuration = 0;
  bool canFailGame = false;
  float drowningTweenDuration = 0;
  bool stagedGameStart = false;
  std::vector<UpgradeLevel> longerStackTable;
  std::vector<UpgradeLevel> bonusTable;
  std::vector<ItemOffer> itemOfferTable;
  std::vector<Items::GlitterItem> glitterItems;
  std::vector<Items::CandleItem> candleItems;
  std::vector<Items::RibbonItem> ribbonItems;
  std::vector<int> storePrices;
  std::vector<float> storeMultipliers;
  std::vector<int> storeRewardedNeeded;
  std::vector<std::string> wickMeshes;  // mesh asset names; wick 0 stands for no wick
  bool lowPerformanceMode = false;
  float renderScale = 0;
  int brandStartLevel = 0;
  int brandForceLevelRate = 0;
  bool isAdmin = false;
  float dynamicBarArrowSpeed = 0;
  bool colorPalettesEnabled = false;
  int shopForceLandStartLevel = 0;
  int shopForceLandLevelFrequency = 0;
  int colorPalettePopupStartLevel = 0;
  int colorPalettePopupShowLevelFreq = 0;
  int colorPalettePopupShowCount = 0;
  int colorPaletteItemPriceThreshold = 0;
  std::string colorPalettePriceArray;  // one price per palette, joined by '*'

  /// Overwrites the fields the object names; absent keys keep their values, values of the
  /// wrong kind and unknown keys are logged.
  void ReadJson(const nlohmann::json& object);
  /// Every field, in declaration order.
  nlohmann::ordered_json ToJson() const;

  /// Construction values overwritten by the file; a file that cannot be read or is not a
  /// JSON object is logged and leaves the construction values.
  static GameSettings LoadFromFile(const std::filesystem::path& path);

  template <class V>
  void VisitFields(V& v);
};

// The field list, in declaration order: the one place that names the asset's keys.
template <class V>
void GameSettings::VisitFields(V& v) {
  v("minPlayerX", minPlayerX);
  v("maxPlayerX", maxPlayerX);
  v("playerHorizontalSpeed", playerHorizontalSpeed);
  v("initialPlayerSpeed", initialPlayerSpeed);
  v("maxZSpeed", maxZSpeed);
  v("minZSpeed", minZSpeed);
  v("controllerSensitivity", controllerSensitivity);
  v("cameraDistanceAdjustDuration", cameraDistanceAdjustDuration);
  v("cameraScreenY", cameraScreenY);
  v("sawRotationSpeed", sawRotationSpeed);
  v("sawSwingSpeed", sawSwingSpeed);
  v("losePieceThrowVelocity", losePieceThrowVelocity);
  v("losePieceThrowDuration", losePieceThrowDuration);
  v("chainBreakVelocity", chainBreakVelocity);
  v("priceAdditionPerTexture", priceAdditionPerTexture);
  v("priceAdditionPerLayer", priceAdditionPerLayer);
  v("priceAdditionPerMesh", priceAdditionPerMesh);
  v("priceAdditionForPackaging", priceAdditionForPackaging);
  v("ribbonTweenTime", ribbonTweenTime);
  v("heightPerScore", heightPerScore);
  v("levelEndMoneyFirstDropWaitDuration", levelEndMoneyFirstDropWaitDuration);
  v("loseItButtonDelay", loseItButtonDelay);
  v("levelEndRaiseDuration", levelEndRaiseDuration);
  v("levelEndTitleChangeScoreInterval", levelEndTitleChangeScoreInterval);
  v("levelEndHighScoreWaitDuration", levelEndHighScoreWaitDuration);
  v("levelEndWallGenerationCount", levelEndWallGenerationCount);
  v("levelEndConfettiWaitDuration", levelEndConfettiWaitDuration);
  v("levelEndOfferFillDuration", levelEndOfferFillDuration);
  v("levelEndSellAnimationDuration", levelEndSellAnimationDuration);
  v("levelEndTitles", levelEndTitles);
  v("shakingYVelocity", shakingYVelocity);
  v("shakingZVelocity", shakingZVelocity);
  v("playerSlowSpeed", playerSlowSpeed);
  v("sliceSlowDuration", sliceSlowDuration);
  v("playerPoolSpeed", playerPoolSpeed);
  v("frontStackMaxXDistance", frontStackMaxXDistance);
  v("frontStackXReachDuration", frontStackXReachDuration);
  v("frontStackMaxXVelocity", frontStackMaxXVelocity);
  v("firstInterstitialLevel", firstInterstitialLevel);
  v("interstitialTriggerOnLevelEnd", interstitialTriggerOnLevelEnd);
  v("interstitialInterval", interstitialInterval);
  v("wallHapticCooldown", wallHapticCooldown);
  v("hapticEnabled", hapticEnabled);
  v("soundEnabled", soundEnabled);
  v("firstStackCount", firstStackCount);
  v("scoreMultiplier", scoreMultiplier);
  v("totalMeltDuration", totalMeltDuration);
  v("poolRepairDuration", poolRepairDuration);
  v("priceAdditionTextDisappearDuration", priceAdditionTextDisappearDuration);
  v("canFailGame", canFailGame);
  v("drowningTweenDuration", drowningTweenDuration);
  v("stagedGameStart", stagedGameStart);
  v("longerStackTable", longerStackTable);
  v("bonusTable", bonusTable);
  v("itemOfferTable", itemOfferTable);
  v("glitterItems", glitterItems);
  v("candleItems", candleItems);
  v("ribbonItems", ribbonItems);
  v("storePrices", storePrices);
  v("storeMultipliers", storeMultipliers);
  v("storeRewardedNeeded", storeRewardedNeeded);
  v("wickMeshes", wickMeshes);
  v("lowPerformanceMode", lowPerformanceMode);
  v("renderScale", renderScale);
  v("brandStartLevel", brandStartLevel);
  v("brandForceLevelRate", brandForceLevelRate);
  v("isAdmin", isAdmin);
  v("dynamicBarArrowSpeed", dynamicBarArrowSpeed);
  v("colorPalettesEnabled", colorPalettesEnabled);
  v("shopForceLandStartLevel", shopForceLandStartLevel);
  v("shopForceLandLevelFrequency", shopForceLandLevelFrequency);
  v("colorPalettePopupStartLevel", colorPalettePopupStartLevel);
  v("colorPalettePopupShowLevelFreq", colorPalettePopupShowLevelFreq);
  v("colorPalettePopupShowCount", colorPalettePopupShowCount);
  v("colorPaletteItemPriceThreshold", colorPaletteItemPriceThreshold);
  v("colorPalettePriceArray", colorPalettePriceArray);
}
