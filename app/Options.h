#pragma once
// The game's command line.
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  bool autoplay = false;
  bool printSettings = false;
  bool validateLevels = false;
  bool help = false;
  bool version = false;
  float dt = 1.0f / 60.0f;
  unsigned long long seed = 1;
  std::string dataDir;
  std::string remoteConfig;
  std::string inputScript;
  std::string assetDir;
  long long frames = -1;   // -1: until the stop condition
  std::string until;       // "level-complete", "level-failed", "card" or empty
  float maxSeconds = 900;  // per level of the run unless given
  bool maxSecondsGiven = false;
  int levels = 1;  // level ends a headless run goes through before it stops
  /// Authoring: print a level sequence over this many templates (seeded by --seed), then exit.
  int writeLevelSequence = 0;
  std::string logLevel = "info";
  std::string theme;  // a season's look the first level switches to; empty: the stored one
  // Simulated advertising; absent values come from the remote configuration.
  std::optional<float> adReadyDelay;
  std::optional<bool> interstitialAvailable;
  std::optional<bool> rewardedAvailable;
  std::string rewardedResult;
  // The window.
  int windowWidth = 720;  // a portrait phone
  int windowHeight = 1280;
  bool fullscreen = false;
  std::string screenshot;  // PNG of the last frame of a window run with --frames
  bool frameStats = false;
  bool dumpUi = false;     // print the shown UI, one JSON line an element, when the run stops
  bool benchWall = false;  // a test scene of the 1,000-layer score wall instead of the game
  bool showcase = false;   // a test scene with every look the window draws
  std::string scene;       // "season-pass": a demo scene instead of the game; empty: the game
  // The level tools.
  std::string editor;           // a level file to open in the level editor
  std::string exportLevelData;  // a level file to print as its LevelData record
  std::string importLevelData;  // a LevelData record to print as a level file
  // The balancing report: every level played by the bot with seeds 1..seeds.
  std::string balanceReport;  // the report's folder; empty: no report
  int seeds = 3;
  int jobs = 0;  // processes at once; 0: one per core

  /// Parses argv; on a wrong flag or value fills `error` and returns nothing.
  static std::optional<Options> Parse(int argc, char** argv, std::string* error);
  static const char* HelpText();
};
