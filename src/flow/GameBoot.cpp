/*
 * Boots the game in two steps: Load gathers folders, remote configuration, tuning and levels into
 * `_content`, then Start seeds the random numbers, registers the scenes from that content and
 * builds the first one. Start relies on a successful Load.
 */
#include "flow/GameBoot.h"

#include "candles/CandleTrackObjects.h"
#include "candles/StationTrackObjects.h"
#include "core/GameSettings.h"
#include "core/publisher/CrashReporter.h"
#include "core/publisher/RemoteConfig.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/FrameErrors.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/files/DataDirectory.h"

std::filesystem::path GameBoot::DefaultAssetDir() { return CANDLES_ASSET_DIR; }

// `error` must point to a string, since the failing paths write to it.
bool GameBoot::Load(const BootOptions& options, std::string* error) {
  _assetDir = options.assetDir.empty() ? DefaultAssetDir() : options.assetDir;
  if (!std::filesystem::is_directory(_assetDir)) {
    *error = "the game's data folder " + _assetDir.string() + " does not exist";
    return false;
  }
  // Set before the stored remote configuration is looked up, because that path hangs off the data
  // directory.
  if (!options.dataDir.empty()) engine::DataDirectory::Set(options.dataDir);
  engine::DataDirectory::CheckWritable();  // the game plays on either way

  RemoteConfig& remote = RemoteConfig::GetInstance();
  // The configuration is a process-wide instance, so values from an earlier Load are dropped
  // first.
  remote.Clear();
  // A file the caller named must load or the boot fails; the stored copy is optional.
  if (!options.remoteConfigFile.empty()) {
    std::string why;
    if (!remote.LoadFromFile(options.remoteConfigFile, &why)) {
      *error = "cannot use the remote configuration: " + why;
      return false;
    }
  } else {
    auto stored = engine::DataDirectory::Path() / "remote_config.json";
    // A damaged stored copy is logged by the loader; the game plays with the defaults.
    if (std::filesystem::exists(stored)) remote.LoadFromFile(stored);
  }

  _content.settings = std::make_shared<GameSettings>(
      GameSettings::LoadFromFile(_assetDir / "tuning" / "game_settings.json"));
  _content.publisher = PublisherSettings::Load(_assetDir / "tuning" / "publisher.json");
  _content.palettes = PaletteData::LoadFromFile(_assetDir / "tuning" / "palettes.json");
  _content.popups = PopupAssets::LoadFromFile(_assetDir / "tuning" / "popups.json");
  _content.oneSignal = OneSignalSettings::Load(_assetDir / "tuning" / "one_signal_settings.json");
  auto sequence = _assetDir / "levels" / "level_sequence.json";
  _content.levelSequenceFile = std::filesystem::exists(sequence) ? sequence.string() : "";

  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();
  RegisterStationTrackObjects();  // stations, hazards and zones
  _content.levels.clear();
  _levelProblems.clear();
  for (const auto& file : ListLevelFiles(_assetDir / "levels")) {
    if (file.filename() == "level_sequence.json") continue;
    // A file that gives no level is passed over; the boot fails only when none is left.
    if (auto level = LevelTemplateData::Load(file, _levelProblems)) {
      _content.levels.push_back(std::move(*level));
    }
  }
  for (const std::string& problem : _levelProblems) engine::Log::Error("level file " + problem);
  if (_content.levels.empty()) {
    *error = "no playable level in " + (_assetDir / "levels").string();
    return false;
  }
  _content.startTheme = options.theme;
  _ads = options.ads;
  _seed = options.seed;
  return true;
}

void GameBoot::Start(int firstScene) {
  Prepare();
  // The game scene's builder keeps a pointer to `_content`, so this object must outlive the
  // registered scenes.
  GameScenes::Register(_content);
  engine::World::Current().LoadSceneNow(firstScene);
}

void GameBoot::Prepare() {
  engine::Random::Seed(_seed);
  // An error a component throws in a frame is logged, reported, and the game plays on.
  engine::FrameErrors::SetReporter(&CrashReporter::RecordException);
  VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  // Reset comes first so that it cannot undo the simulation chosen in the options.
  ads.Reset();
  if (_ads) ads.SetSimulation(*_ads);
}
