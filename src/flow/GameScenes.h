#pragma once
// The game's two scenes, built by code: the preload scene (persistent root, level loader,
// advertising) and the game scene rebuilt for every level attempt.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "liveops/OneSignalSettings.h"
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
  OneSignalSettings oneSignal;
  /// Runs at the end of every game scene build: a tool's own additions (the level editor's
  /// way back from a test play). Usually empty.
  std::function<void()> extendGameScene;
};

class GameScenes {
 public:
  static constexpr int kPreloadScene = 0;
  static constexpr int kGameScene = 2;

  /// Builds the level templates and registers both scenes. `content` must outlive the world.
  static void Register(const GameContent& content);
};
