#pragma once
// `candles --balance-report DIR`: plays every shipped level with several seeds, in several
// processes at once, and writes DIR/report.json (every run) and DIR/report.html (charts of
// the candles and money per level, the losses by hazard, the spread over seeds), with a
// progress line on stderr while it runs.
#include <filesystem>
#include <string>

struct BalanceReportConfig {
  std::filesystem::path dir;       // where report.json and report.html go (made if missing)
  std::filesystem::path assetDir;  // empty: the folder the game was built with
  int seeds = 3;                   // runs per level, seeds 1 to `seeds`
  int jobs = 0;                    // processes at once; 0: one per core
};

class BalanceReport {
 public:
  /// Runs the report; 0 when it was written, non-zero with a message on stderr otherwise.
  static int Run(const BalanceReportConfig& config);
};
