#pragma once
// The game's two scenes, built by code: the preload scene (persistent root, level loader,
// advertising) and the game scene rebuilt for every level attempt.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PaletteData.h"
#include "core/PopupData.h"
#include "liveops/OneSignalSettings.h"
#include "liveops/ThemeType.h"
#include "persistence/LevelTemplateData.h"

class GameSettings;

/// Publisher configuration: keys and tokens that must never be literals in code.
struct PublisherSettings {
  std::string advertisingAppKey;
  std::vector<std::string> levelMilestoneTokens;     // levels 10, 20, 30, 40, 50
  std::vector<std::string> rewardedMilestoneTokens;  // 10th, 20th, 30th finished video
  std::string summerEventUnlockToken;                // a panel video unlocked the summer event
  std::string summerEventRewardedToken;              // any finished summer unlock video

  /// Reads assets/tuning/publisher.json; missing values stay empty, with a log line.
  static PublisherSettings Load(const std::string& path);
};

struct GameContent {
  std::shared_ptr<GameSettings> settings;  // the one tuning asset; outlives every scene
  std::vector<LevelTemplateData> levels;
  PublisherSettings publisher;
  std::string levelSequenceFile;
  std::vector<PaletteData> palettes;  // by palette ID
  PopupAssets popups;
  OneSignalSettings oneSignal;
  /// The theme the first game scene switches to (--theme); none keeps the stored one.
  std::optional<StudioVarnel::ThemeType> startTheme;
  /// Runs at the end of every game scene build: a tool's own additions (the level editor's
  /// way back from a test play). Usually empty.
  std::function<void()> extendGameScene;
};

class GameScenes {
 public:
  static constexpr int kPreloadScene = 0;
  static constexpr int kGameScene = 2;
  /// The season pass's demo scene, the one place the game drives the pass.
  static constexpr int kSeasonPassScene = 3;

  /// Builds the level templates and registers the scenes. `content` must outlive the world.
  static void Register(const GameContent& content);
};
