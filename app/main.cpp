// The game's executable: a window where a display exists, else a headless run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "Options.h"
#include "backends/editor/EditorTool.h"
#include "backends/headless/AutoplayBot.h"
#include "backends/headless/BalanceReport.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/GameSettings.h"
#include "core/RemoteConfigManager.h"
#include "core/publisher/VarnelLogger.h"
#include "core/widgets/CameraRig.h"
#include "flow/GameBoot.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelSequenceData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/files/DataDirectory.h"
#include "platform/ui/UIDump.h"

#if CANDLES_HAS_WINDOW
#include "backends/window/ShowcaseScene.h"
#include "backends/window/WallBenchScene.h"
#include "backends/window/WindowRunner.h"
#endif
#if CANDLES_HAS_OPENAL || CANDLES_HAS_WEB
#include "backends/audio/OpenALAudioDevice.h"
#include "platform/audio/AudioDevice.h"
#endif
#if CANDLES_HAS_WEB
#include "backends/web/PageSaves.h"
#include "backends/web/WebRunner.h"
// The page calls every frame after main has returned: the game and its world stay for the
// life of the page.
#define CANDLES_PAGE_LIFETIME static
#else
#define CANDLES_PAGE_LIFETIME
#endif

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

// A script when one is given, else the bot when asked for; null for a person.
std::unique_ptr<engine::InputSource> InputFor(const Options& o, bool autoplay, bool* ok) {
  *ok = true;
  if (!o.inputScript.empty()) {
    std::string error;
    auto script = engine::ScriptedInput::Load(o.inputScript, &error);
    if (!script) {
      std::fprintf(stderr, "candles: bad input script: %s\n", error.c_str());
      *ok = false;
      return nullptr;
    }
    return std::make_unique<engine::ScriptedInput>(std::move(*script));
  }
  if (autoplay) return std::make_unique<AutoplayBot>();
  return nullptr;
}

void DumpUi(const engine::Vec2& screenSize) {
  for (const std::string& line : engine::UIDump::Lines(screenSize)) std::cout << line << '\n';
  std::cout.flush();
}

int RunHeadless(const Options& o, bool autoplay, std::chrono::steady_clock::time_point start) {
  HeadlessRunConfig run;
  run.frameStats = o.frameStats;
  run.processStart = start;
  run.dt = o.dt;
  run.frames = o.frames;
  run.until = o.until;
  run.maxSeconds = o.maxSeconds;
  run.levels = o.levels;
  bool ok = true;
  run.input = InputFor(o, autoplay, &ok);
  if (!ok) return 2;
  HeadlessRunResult result = HeadlessRunner::Run(
      std::move(run), [](const std::string& line) { std::cout << line << std::endl; });
  if (o.dumpUi) DumpUi(engine::InputState{}.screenSize);  // before the summary, the last line
  std::cout << result.summary << std::endl;
  if (!result.frameStats.empty()) std::cout << result.frameStats << std::endl;
  if (!result.reachedStop) {
    std::fprintf(stderr, "candles: the run did not reach its stop within %.0f simulated seconds\n",
                 static_cast<double>(o.maxSeconds));
    return 3;
  }
  return 0;
}

bool WindowWanted(const Options& o) {
#if CANDLES_HAS_WINDOW
  return !o.headless && window::WindowRunner::DisplayAvailable();
#else
  static_cast<void>(o);
  return false;
#endif
}

// The page in a browser: the game in its canvas, frames from the browser.
bool PageWanted(const Options& o) {
#if CANDLES_HAS_WEB
  return !o.headless && web::WebRunner::InBrowser();
#else
  static_cast<void>(o);
  return false;
#endif
}

int RunPage(const Options& o) {
#if CANDLES_HAS_WEB
  web::WebConfig config;
  bool ok = true;
  config.input = InputFor(o, o.autoplay, &ok);
  if (!ok) return 2;
  // WebAudio: the browser lets it sound from the first tap on.
  if (auto speakers = openal_audio::CreateDevice()) engine::Audio::SetDevice(std::move(speakers));
  return web::WebRunner::Start(std::move(config));
#else
  static_cast<void>(o);
  return 4;
#endif
}

int RunWindow(const Options& o) {
#if CANDLES_HAS_WINDOW
  window::WindowConfig config;
  if (o.showcase) config.ui = window::DrawShowcaseUi;
  config.width = o.windowWidth;
  config.height = o.windowHeight;
  config.fullscreen = o.fullscreen;
  config.frames = o.frames;
  config.dt = o.dt;
  config.screenshotPath = o.screenshot;
  config.frameStats = o.frameStats;
  if (o.dumpUi) config.atEnd = DumpUi;
  // Frames read per live camera: "raising" is the money tower's rise.
  config.phase = [] {
    const CameraRaiser* raiser = engine::World::Current().FindObjectOfType<CameraRaiser>();
    return raiser ? raiser->LiveCamera() : std::string();
  };
  bool ok = true;
  config.input = InputFor(o, o.autoplay, &ok);
  if (!ok) return 2;
#if CANDLES_HAS_OPENAL
  // Sound out of the speakers while there is a window; without an output the headless
  // device stays.
  if (auto speakers = openal_audio::CreateDevice()) engine::Audio::SetDevice(std::move(speakers));
#endif
  const int code = window::WindowRunner::Run(std::move(config));
#if CANDLES_HAS_OPENAL
  engine::Audio::SetDevice(nullptr);
#endif
  return code;
#else
  static_cast<void>(o);
  return 4;
#endif
}

// The level data conversions: a level file's record out, or a record's level file in.
int RunLevelDataTool(const Options& o) {
  BootOptions boot;
  boot.assetDir = o.assetDir;
  GameBoot game;
  std::string error;
  if (!game.Load(boot, &error)) {  // the kinds of the registry
    std::fprintf(stderr, "candles: %s\n", error.c_str());
    return 2;
  }
  return o.exportLevelData.empty()
             ? EditorTool::ImportLevelData(o.importLevelData, std::cout, std::cerr)
             : EditorTool::ExportLevelData(o.exportLevelData, std::cout, std::cerr);
}

int RunEditor(const Options& o, GameBoot& game) {
  if (!WindowWanted(o) && o.frames < 0) {
    std::fprintf(stderr, "candles: the editor needs a window (headless: give --frames N)\n");
    return 2;
  }
  // The editor's scenes hold it to the end of the process, past this function.
  static EditorSession session;
  std::string error;
  if (!EditorTool::Open(game, o.editor, session, &error)) {
    std::fprintf(stderr, "candles: %s\n", error.c_str());
    return 2;
  }
  if (WindowWanted(o)) return RunWindow(o);
  return RunHeadless(o, false, std::chrono::steady_clock::now());
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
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
  if (!o.balanceReport.empty()) {
    return BalanceReport::Run({o.balanceReport, o.assetDir, o.seeds, o.jobs});
  }
  if (o.writeLevelSequence > 0) {
    // The shipped assets/levels/level_sequence.json is this output.
    engine::Random::Seed(o.seed);
    const LevelSequenceData sequence(LevelLoader::GenerateLevelSequence(o.writeLevelSequence));
    std::printf("%s\n", sequence.ToJsonText().c_str());
    return 0;
  }
  if (o.benchWall || o.showcase) {
    // Test scenes of the renderer: no game, only something to draw.
    if (!WindowWanted(o)) {
      std::fprintf(stderr, "candles: %s draws in a window; there is no display%s\n",
                   o.benchWall ? "--bench-wall" : "--showcase",
                   o.headless ? " with --headless" : "");
      return 2;
    }
#if CANDLES_HAS_WINDOW
    engine::World world;
    if (o.benchWall) {
      window::BuildWallBenchScene();
    } else {
      window::BuildShowcaseScene();
    }
    return RunWindow(o);
#endif
  }

  if (!o.exportLevelData.empty() || !o.importLevelData.empty()) return RunLevelDataTool(o);

  BootOptions boot;
  boot.assetDir = o.assetDir;
  boot.dataDir = o.dataDir;
  boot.remoteConfigFile = o.remoteConfig;
  boot.ads = AdsFromOptions(o);
  if (!o.theme.empty()) boot.theme = StudioVarnel::ParseThemeName(o.theme);
  if (!o.editor.empty()) {
    // The editor's test plays keep their records and preferences apart from the player's.
    boot.dataDir =
        (o.dataDir.empty() ? engine::DataDirectory::Path() : std::filesystem::path(o.dataDir)) /
        "editor";
    std::error_code ec;
    std::filesystem::create_directories(boot.dataDir, ec);
    AdSimulation ads = boot.ads ? *boot.ads : AdSimulation::FromRemoteConfig();
    ads.bannerEnabled = false;
    boot.ads = ads;
  }
  boot.seed = o.seed;
#if CANDLES_HAS_WEB
  // In the page the saves live in the IndexedDB folder.
  if (boot.dataDir.empty() && PageWanted(o)) boot.dataDir = web::PageSaves::kFolder;
#endif
  CANDLES_PAGE_LIFETIME GameBoot game;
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

  const bool demo = !o.scene.empty();
  if (demo && !WindowWanted(o) && o.frames < 0) {
    std::fprintf(stderr, "candles: --scene %s without a window needs --frames N\n",
                 o.scene.c_str());
    return 2;
  }
  // A demo scene is for the team: its hook answers go to the development log.
  if (demo) VarnelLogger::SetDevelopmentLogging(true);
  CANDLES_PAGE_LIFETIME engine::World world;
  world.EndsWithProcess();
  if (!o.editor.empty()) return RunEditor(o, game);
  game.Start(demo ? GameScenes::kSeasonPassScene : GameScenes::kPreloadScene);
  if (WindowWanted(o)) return RunWindow(o);
  if (PageWanted(o)) return RunPage(o);
  if (!o.screenshot.empty()) engine::Log::Warning("no window: --screenshot is ignored");
  // Without a window nobody can play: the bot plays where a person would.
  const bool autoplay = !demo && (o.autoplay || (!o.headless && o.inputScript.empty()));
  if (autoplay && !o.autoplay) {
#if CANDLES_HAS_WINDOW
    engine::Log::Info("no display for a window: the bot plays headless");
#else
    engine::Log::Info("this build has no window: the bot plays headless");
#endif
  }
  return RunHeadless(o, autoplay, start);
}
