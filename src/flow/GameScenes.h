#pragma once
// The game's two scenes, built by code: the preload scene (persistent root, level loader,
// advertising) and the game scene rebuilt for every level attempt.
#include <memory>
#include <string>
#include <vector>

#include "persistence/LevelTemplateData.h"

class GameSettings;

/// Publisher configuration: keys and tokens that must never be literals in code.
struct PublisherSettings {
  std::string advertisingAppKey;
  std::vector<std::string> levelMilestoneTokens;     // levels 10, 20, 30, 40, 50
  std::vector<std::string> rewardedMilestoneTokens;  // 10th, 20th, 30th finished video

  /// Reads assets/tuning/publisher.json; missing values stay empty, with a log line.
  static PublisherSettings Load(const std::string& path);
};

struct GameContent {
  std::shared_ptr<GameSettings> settings;  // the one tuning asset; outlives every scene
  std::vector<LevelTemplateData> levels;
  PublisherSettings publisher;
  std::string levelSequenceFile;
};

class GameScenes {
 public:
  static constexpr int kPreloadScene = 0;
  static constexpr int kGameScene = 2;
  /// The season pass's demo scene, the one place the game drives the pass.
  static constexpr int kSeasonPassScene = 3;

  /// Builds the level templates and registers the scenes. `content` must outlive the world.
  static void Register(const GameContent& content);

  // Names of the on-screen controls, as scripts and the bot press them.
  static constexpr const char* kStartButton = "StartButton";
  static constexpr const char* kBusinessPassedButton = "BusinessPassedButton";
  static constexpr const char* kNextButton = "NextButton";  // the card's "TAKE" button
  static constexpr const char* kRetryButton = "RetryButton";
  // The level-complete card.
  static constexpr const char* kMultiplierButton = "MultiplierButton";
  static constexpr const char* kOfferClaimButton = "OfferClaimButton";
  static constexpr const char* kOfferDeclineButton = "OfferDeclineButton";
  // The pre-level menu and what it opens.
  static constexpr const char* kLongerStackButton = "LongerStackButton";
  static constexpr const char* kBonusButton = "BonusButton";
  static constexpr const char* kShopButton = "ShopButton";
  static constexpr const char* kShopCloseButton = "ShopCloseButton";
  static constexpr const char* kBrandButton = "BrandButton";
  static constexpr const char* kSmallBusinessButton = "SmallBusinessButton";
  static constexpr const char* kSmallBusinessCloseButton = "SmallBusinessCloseButton";
  static constexpr const char* kSettingsButton = "SettingsButton";
  static constexpr const char* kSettingsCloseButton = "SettingsCloseButton";
  static constexpr const char* kVibrationButton = "VibrationButton";
  static constexpr const char* kSoundButton = "SoundButton";
  // The brand-naming popup: the text field, the fonts (name + index) and the save button.
  static constexpr const char* kBrandInputField = "BrandInputField";
  static constexpr const char* kBrandFontButton = "BrandFontButton";
  static constexpr const char* kBrandSaveButton = "BrandSaveButton";
  static constexpr const char* kBrandCloseButton = "BrandCloseButton";
  // The store street's buttons in the world (name + store index 0..3).
  static constexpr const char* kStoreBuyButton = "StoreBuyButton";
  static constexpr const char* kStoreVideoButton = "StoreVideoButton";
};
