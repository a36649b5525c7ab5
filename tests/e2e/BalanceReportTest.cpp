// The balancing report through the real executable, on a data folder of two levels (the
// first level, and the burning floor that takes candles) with two seeds in two processes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "flow/GameBoot.h"
#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

namespace fs = std::filesystem;

// Runs the executable on a folder assembled here, so the report covers two known levels and takes
// its tuning from the shipped data.
TEST(BalanceReportTest, TwoLevelsTwoSeedsGiveEveryRunAChartedPageAndHazardLosses) {
  testsupport::TempDataDirectory work;
  const fs::path assets = work.Path() / "assets";
  const fs::path shipped = GameBoot::DefaultAssetDir();
  fs::create_directories(assets / "levels");
  fs::copy(shipped / "tuning", assets / "tuning", fs::copy_options::recursive);
  fs::copy_file(shipped / "levels" / "level_01.json", assets / "levels" / "level_01.json");
  // Stored as level 2, so the folder holds consecutive numbers and the report lists the burning
  // floor under its new name.
  fs::copy_file(shipped / "levels" / "level_10.json", assets / "levels" / "level_02.json");
  const fs::path out = work.Path() / "report";

  const auto run = testsupport::RunGameProcess("--balance-report " + out.string() +
                                               " --seeds 2 --jobs 2 --assets " + assets.string());
  // An assertion, because without a successful run there is no report to read.
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  // Two levels with two seeds each make four runs.
  EXPECT_NE(run.stderrText.find("4/4 runs done"), std::string::npos) << run.stderrText;

  const nlohmann::json report =
      nlohmann::json::parse(testsupport::ReadText(out / "report.json"), nullptr, false);
  ASSERT_TRUE(report.is_object());
  ASSERT_EQ(report["levels"].size(), 2u);
  const char* files[] = {"level_01.json", "level_02.json"};
  for (size_t i = 0; i < 2; ++i) {
    const nlohmann::json& level = report["levels"][i];
    // Levels and seeds are both counted from 1, while the arrays are indexed from 0.
    EXPECT_EQ(level["level"], int(i) + 1);
    EXPECT_EQ(level["file"], files[i]);
    ASSERT_EQ(level["runs"].size(), 2u);
    for (int s = 0; s < 2; ++s) {
      const nlohmann::json& r = level["runs"][size_t(s)];
      EXPECT_EQ(r["seed"], s + 1);
      EXPECT_EQ(r["result"], "completed") << r.dump();
      EXPECT_GT(r["candlesAtFinish"].get<int>(), 0);
      EXPECT_GT(r["moneyEarned"].get<int>(), 0);
      EXPECT_GE(r["layers"].get<int>(), r["candlesAtFinish"].get<int>()) << "a layer each at least";
      EXPECT_GT(r["seconds"].get<double>(), 5);
    }
  }
  // The first level has no hazard; the burning floor takes candles, and is named for it.
  const nlohmann::json& quiet = report["levels"][0]["runs"][0]["candlesLost"];
  // Goes through whatever kinds the report names, so a kind added later has to be zero here too.
  for (const auto& [kind, count] : quiet.items()) EXPECT_EQ(count, 0) << kind;
  const nlohmann::json& burnt = report["levels"][1]["runs"][0]["candlesLost"];
  EXPECT_GT(burnt["burning_zone"].get<int>(), 0) << burnt.dump();
  // A loss under "other" would mean that a candle was taken without its hazard being named.
  EXPECT_EQ(burnt["other"], 0) << burnt.dump();
  EXPECT_GT(report["levels"][1]["candlesLostPerRun"]["burning_zone"].get<double>(), 0);

  const std::string html = testsupport::ReadText(out / "report.html");
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // test.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  size_t charts = 0;
  // The search resumes one character after the last match, or it would find the same tag for ever.
  for (size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1)) {
    ++charts;
  }
  EXPECT_EQ(charts, 3u) << "candles, money and losses";
  EXPECT_NE(html.find("level_02.json"), std::string::npos);
  EXPECT_NE(html.find("burning_zone"), std::string::npos);
  // Fails on the text anywhere in the page, so an svg tag cannot carry the usual namespace address
  // either.
  EXPECT_EQ(html.find("http"), std::string::npos) << "readable without a network";
}

TEST(BalanceReportTest, AFolderWithoutLevelsIsRefusedWithAMessage) {
  testsupport::TempDataDirectory work;
  // The new temporary folder serves as the assets folder, and it has no levels in it.
  const auto run = testsupport::RunGameProcess("--balance-report " + (work.Path() / "r").string() +
                                               " --assets " + work.Path().string());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.stderrText.find("no playable level"), std::string::npos) << run.stderrText;
}

}  // namespace
