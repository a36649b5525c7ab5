#pragma once
// What the balancing report writes: report.json (every run, and per level the spread over
// seeds) and report.html, a page readable without a network: inline SVG charts of the candles
// and the money per level (median bar, the range over seeds, a dot per seed), of the candles
// lost to each hazard kind, and a table with a row per level naming its file.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backends/headless/BalanceRun.h"

struct BalanceLevel {
  int level = 0;
  std::string file;  // the level file, as in assets/levels
  std::string name;  // the level's own name
  std::vector<BalanceRunResult> runs;
};

namespace BalanceReportPage {
nlohmann::ordered_json Json(const std::vector<BalanceLevel>& levels, int seeds);
std::string Html(const std::vector<BalanceLevel>& levels);
}  // namespace BalanceReportPage
