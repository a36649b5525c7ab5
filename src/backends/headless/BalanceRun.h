#pragma once
// One run of the balancing report: a fresh game in this process, a save at the chosen level,
// the autoplay bot, played to the first level end (the level-complete card, or the lost
// level). The same game `candles --headless --autoplay --seed S` plays from that save.
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "backends/headless/HazardLossWatcher.h"

struct BalanceRunResult {
  int level = 0;
  unsigned long long seed = 0;
  std::string result;   // "completed", "lost", "timeout", or "error" (with `error`)
  int candles = 0;      // in the chain at the finish
  float price = 0;      // the chain's price at the finish
  int moneyEarned = 0;  // the money the level end paid out, up to the card
  int layers = 0;       // wax layers on the chain's candles at the finish
  double seconds = 0;   // simulated, from the start press to the finish or the loss
  std::array<int, HazardLossWatcher::kKinds.size()> lost{};
  std::string error;

  nlohmann::ordered_json ToJson() const;
  static BalanceRunResult FromJson(const nlohmann::json& json);
};

class BalanceRun {
 public:
  /// Plays `level` with `seed` in a fresh data directory `dataDir` (made here).
  static BalanceRunResult Play(const std::filesystem::path& assetDir,
                               const std::filesystem::path& dataDir, int level,
                               unsigned long long seed);
};
