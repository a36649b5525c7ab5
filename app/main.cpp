// The game's executable: a window where a display exists, else a headless run.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "Options.h"
#include "backends/headless/AutoplayBot.h"
#include "backends/headless/HeadlessRunner.h"
#include "flow/GameBoot.h"
#include "flow/GameSettings.h"
#include "flow/RemoteConfigManager.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelSequenceData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"

namespace {

engine::LogLevel ParseLevel(const std::string& name) {
  if (name == "debug") return engine::LogLevel::Debug;
  if (name == "warning") return engine::LogLevel::Warning;
  if (name == "error") return engine::LogLevel::Error;
  return engine::LogLevel::Info;
}

std::optional<AdSimulation> AdsFromOptions(const Options& o) {
  if (!o.adReadyDelay && !o.interstitialAvailable && !o.rewardedAvailable &&
      o.rewardedResult.empty()) {
    return std::nullopt;
  }
  AdSimulation ads = AdSimulation::FromRemoteConfig();
  if (o.adReadyDelay) ads.readyDelay = *o.adReadyDelay;
  if (o.interstitialAvailable) ads.interstitialAvailable = *o.interstitialAvailable;
  if (o.rewardedAvailable) ads.rewardedAvailable = *o.rewardedAvailable;
  if (o.rewardedResult == "finished") ads.rewardedResult = VNRewardedAdResult::Finished;
  if (o.rewardedResult == "skipped") ads.rewardedResult = VNRewardedAdResult::Skipped;
  if (o.rewardedResult == "failed") ads.rewardedResult = VNRewardedAdResult::Failed;
  return ads;
}

int RunHeadless(const Options& o) {
  HeadlessRunConfig run;
  run.dt = o.dt;
  run.frames = o.frames;
  run.until = o.until;
  run.maxSeconds = o.maxSeconds;
  if (!o.inputScript.empty()) {
    std::string error;
    auto script = engine::ScriptedInput::Load(o.inputScript, &error);
    if (!script) {
      std::fprintf(stderr, "candles: bad input script: %s\n", error.c_str());
      return 2;
    }
    run.input = std::make_unique<engine::ScriptedInput>(std::move(*script));
  } else if (o.autoplay) {
    run.input = std::make_unique<AutoplayBot>();
  }
  HeadlessRunResult result = HeadlessRunner::Run(std::move(run));
  std::cout << result.summary << std::endl;
  if (!result.reachedStop) {
    std::fprintf(stderr, "candles: the run did not reach its stop within %.0f simulated seconds\n",
                 static_cast<double>(o.maxSeconds));
    return 3;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<Options> parsed = Options::Parse(argc, argv, &error);
  if (!parsed) {
    std::fprintf(stderr, "candles: %s\n", error.c_str());
    return 2;
  }
  const Options& o = *parsed;
  if (o.help) {
    std::fputs(Options::HelpText(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("candles %s\n", CANDLES_VERSION);
    return 0;
  }
  engine::Log::SetMinimumLevel(ParseLevel(o.logLevel));
  if (o.writeLevelSequence > 0) {
    // The shipped assets/levels/level_sequence.json is this output.
    engine::Random::Seed(o.seed);
    const LevelSequenceData sequence(LevelLoader::GenerateLevelSequence(o.writeLevelSequence));
    std::printf("%s\n", sequence.ToJsonText().c_str());
    return 0;
  }

  BootOptions boot;
  boot.assetDir = o.assetDir;
  boot.dataDir = o.dataDir;
  boot.remoteConfigFile = o.remoteConfig;
  boot.ads = AdsFromOptions(o);
  boot.seed = o.seed;
  GameBoot game;
  const bool loaded = game.Load(boot, &error);
  if (o.validateLevels) {
    for (const std::string& problem : game.LevelProblems()) {
      std::fprintf(stderr, "%s\n", problem.c_str());
    }
    if (!loaded || !game.LevelProblems().empty()) return 1;
    std::printf("%zu levels are valid\n", game.Content().levels.size());
    return 0;
  }
  if (!loaded) {
    std::fprintf(stderr, "candles: %s\n", error.c_str());
    return 2;
  }
  if (o.printSettings) {
    GameSettings settings = *game.Content().settings;
    RemoteConfigManager::Apply(settings);
    std::cout << settings.ToJson().dump(2) << std::endl;
    return 0;
  }

  engine::World world;
  game.Start();
  Options run = o;
  if (!o.headless && o.inputScript.empty()) {
    // The window arrives with the renderer; until then the bot plays where a person would.
    engine::Log::Info("this build has no window yet: the bot plays headless");
    run.autoplay = true;
  }
  return RunHeadless(run);
}
