#pragma once
// Start-up shared by the window, the headless runner and the end-to-end tests: the data
// directory, the remote configuration, the tuning asset, the levels, then the scenes.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/publisher/AdSimulation.h"
#include "flow/GameScenes.h"

struct BootOptions {
  std::filesystem::path assetDir;          // empty: the folder the game was built with
  std::filesystem::path dataDir;           // empty: the default data directory
  std::filesystem::path remoteConfigFile;  // empty: remote_config.json in the data directory
  std::optional<AdSimulation> ads;         // empty: from the remote configuration
  unsigned long long seed = 1;
  std::optional<StudioVarnel::ThemeType> theme;  // --theme: switched to at start
};

class GameBoot {
 public:
  static std::filesystem::path DefaultAssetDir();

  /// Reads everything the game needs before the first scene. False, with `error` filled,
  /// when a file named by the caller cannot be used; the game's own files that are damaged
  /// only give log lines and fall back.
  bool Load(const BootOptions& options, std::string* error);
  /// Registers the scenes in the current world and builds the first one: the preload scene,
  /// or a demo scene (GameScenes::kSeasonPassScene).
  void Start(int firstScene = GameScenes::kPreloadScene);
  /// What Start does before the first scene: for a tool that opens a scene of its own.
  void Prepare();

  GameContent& Content() { return _content; }
  const std::filesystem::path& AssetDir() const { return _assetDir; }
  /// Problems found in the level files, "file: what" each.
  const std::vector<std::string>& LevelProblems() const { return _levelProblems; }

 private:
  std::filesystem::path _assetDir;
  GameContent _content;
  std::optional<AdSimulation> _ads;
  std::vector<std::string> _levelProblems;
  unsigned long long _seed = 1;
};
