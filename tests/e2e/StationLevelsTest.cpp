// The authored levels through the real executable: the level check, two scripted runs
// checked against what the stations and hazards do, and the bot finishing every level.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

using testsupport::RunGameProcess;

const std::filesystem::path kAssets = CANDLES_ASSET_DIR;

nlohmann::json ReadJson(const std::filesystem::path& file) {
  return nlohmann::json::parse(testsupport::ReadText(file), nullptr, true, true);
}

// Start, then no steering at all: the runner and the chain stay in the middle of the track.
// The first load shows the loading screen for 4 s.
std::string StraightScript(const std::filesystem::path& folder, float leaveStoresAt) {
  const auto path = folder / "straight.jsonl";
  testsupport::WriteText(path,
                         "{\"t\": 0.5, \"press\": \"StartButton\"}\n"
                         "{\"t\": 5, \"press\": \"StartButton\"}\n"
                         "{\"t\": " +
                             std::to_string(leaveStoresAt) +
                             ", \"press\": \"BusinessPassedButton\"}\n");
  return path.string();
}

nlohmann::json PlayStraight(const testsupport::TempDataDirectory& data, int level,
                            float leaveStoresAt) {
  testsupport::PlantSaveAtLevel(data.Path(), level);
  const testsupport::GameOutput run = RunGameProcess("--headless --until card --input-script " +
                                                     StraightScript(data.Path(), leaveStoresAt) +
                                                     " --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 0) << run.stdoutText << run.stderrText;
  return testsupport::LastJsonObjectLine(run.stdoutText);
}

std::string Tag(double total) { return std::to_string(std::lrint(total)) + " $"; }

TEST(LevelCheckTest, TheShippedLevelsPassTheLevelCheck) {
  const testsupport::GameOutput run = RunGameProcess("--validate-levels");
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_NE(run.stdoutText.find("levels are valid"), std::string::npos) << run.stdoutText;
  EXPECT_TRUE(run.stderrText.empty()) << run.stderrText;
}

TEST(LevelCheckTest, ABrokenLevelIsNamedByFileAndObject) {
  testsupport::TempDataDirectory folder;
  const auto assets = folder.Path() / "assets";
  std::filesystem::create_directories(assets / "levels");
  std::filesystem::copy(kAssets / "tuning", assets / "tuning");
  std::filesystem::copy_file(kAssets / "levels" / "level_01.json",
                             assets / "levels" / "level_01.json");
  testsupport::WriteText(assets / "levels" / "level_02.json", R"({
    "name": "Broken", "trackLength": 120, "trackWidth": 10,
    "objects": [
      {"kind": "candle_row", "position": [0, 0, 16], "params": {"count": 3, "along": true}},
      {"kind": "wax_pool", "position": [0, 0, 40], "params": {"color": "red"}},
      {"kind": "saw", "position": [8, 0, 60]},
      {"kind": "knife", "position": [0, 0, 70], "params": {"height": 9}},
      {"kind": "finish", "position": [0, 0, 120]}
    ]})");
  const testsupport::GameOutput run =
      RunGameProcess("--validate-levels --assets " + assets.string());
  EXPECT_EQ(run.exitCode, 1);
  for (const char* said :
       {"level_02.json: object 1 (wax_pool): \"color\" must be a colour written #RRGGBB",
        "level_02.json: object 2 (saw): stands outside the track",
        "level_02.json: object 3 (knife): \"height\" must be a number from 0.3 to 3"}) {
    EXPECT_NE(run.stderrText.find(said), std::string::npos) << said << "\n" << run.stderrText;
  }
  EXPECT_EQ(run.stderrText.find("level_01.json"), std::string::npos) << run.stderrText;
}

// Level 1 teaches picking candles up: running straight, the chain takes every candle it
// touches and nothing else, and each is worth 1.
TEST(StationLevelsTest, TheFirstLevelRunStraightCollectsTheCandlesInTheMiddle) {
  // Pickups lie across the track; the chain in the middle touches those within a candle
  // length (0.6 reach on each side) of X = 0.
  const nlohmann::json level = ReadJson(kAssets / "levels" / "level_01.json");
  int touched = 0;
  for (const nlohmann::json& o : level["objects"]) {
    const std::string kind = o["kind"];
    const float x = o["position"][0];
    const nlohmann::json params = o.value("params", nlohmann::json::object());
    std::vector<float> xs;
    if (kind == "candle") xs = {x};
    if (kind == "candle_row") {
      const int count = params.value("count", 3);
      const float spacing = params.value("spacing", 1.5f);
      for (int i = 0; i < count; ++i) {
        xs.push_back(params.value("along", false) ? x : x + (i - (count - 1) * 0.5f) * spacing);
      }
    }
    if (kind == "candle_cluster") {
      const int count = params.value("count", 6);
      const float spacing = params.value("spacing", 1.4f);
      const int columns = static_cast<int>(std::ceil(std::sqrt(double(count))));
      const int rows = (count + columns - 1) / columns;
      for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        xs.push_back(x + (i % columns - (inRow - 1) * 0.5f) * spacing);
      }
    }
    for (float at : xs) touched += std::abs(at) < 1.2f - 1e-3f;
  }
  ASSERT_GT(touched, 0);

  testsupport::TempDataDirectory data;
  const nlohmann::json summary = PlayStraight(data, 1, 30);
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["result"], "completed");
  EXPECT_EQ(summary["level"], 2);
  const int chain = summary["chain"];
  EXPECT_EQ(chain, 1 + touched);  // the starting candle and every candle touched
  EXPECT_EQ(summary["layers"], nlohmann::json(std::vector<int>(size_t(chain), 1)));
  EXPECT_EQ(summary["candlePrices"], nlohmann::json(std::vector<float>(size_t(chain), 1)));
  EXPECT_DOUBLE_EQ(summary["price"].get<double>(), chain);
  EXPECT_EQ(summary["priceTag"], Tag(chain));
}

// Level 14 runs down the middle through every station and three hazards:
//   start 1 candle, 4 pickups, red pool, 3 pickups, blue pool, glitter, star mould, a knife
//   across the track at height 1, a 22-long melting zone, a crusher, a saw 0.4 right of the
//   middle, 3 pickups.
// The knife and the saw trim the candles near an end, so every candle they meet stays; the
// melting zone, at the slow speed of 12, holds each candle for longer than one melt and
// less than two; the crusher's head comes down on the chain and, held down while the rest
// runs under it, knocks off every candle but the first. They land beside the lane, so a
// run straight on leaves them there: a crusher costs what it knocks off.
TEST(StationLevelsTest, TheCandleWorksRunStraightAddsUpLayerByLayer) {
  const nlohmann::json tuning = ReadJson(kAssets / "tuning" / "game_settings.json");
  const float m = tuning["bonusTable"][0]["settingsValue"];
  const float layer = tuning["priceAdditionPerLayer"].get<float>() * m;
  const float glitter = tuning["priceAdditionPerTexture"].get<float>() * m;
  const float mould = tuning["priceAdditionPerMesh"].get<float>() * m;
  ASSERT_EQ(tuning["firstStackCount"], 1);

  testsupport::TempDataDirectory data;
  const nlohmann::json summary = PlayStraight(data, 14, 40);
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["result"], "completed");
  EXPECT_EQ(summary["level"], 15);
  // From the runner outward: the first candle, which met both pools and which the crusher
  // cannot knock off, then the last 3 picked up after everything.
  const std::vector<int> layers = {2, 1, 1, 1};
  const float both = 1 + 2 * layer + glitter + mould - layer;
  const std::vector<float> prices = {both, 1, 1, 1};
  EXPECT_EQ(summary["chain"], 4);
  EXPECT_EQ(summary["layers"], nlohmann::json(layers));
  EXPECT_EQ(summary["candlePrices"], nlohmann::json(prices));
  const float total = both + 3;
  EXPECT_FLOAT_EQ(summary["price"].get<float>(), total);
  EXPECT_EQ(summary["priceTag"], Tag(total));
}

// Every authored level, played by the bot: finished, with candles left.
class EveryLevelTest : public testing::TestWithParam<int> {};

TEST_P(EveryLevelTest, TheBotFinishesItWithCandlesLeft) {
  testsupport::TempDataDirectory data;
  testsupport::PlantSaveAtLevel(data.Path(), GetParam());
  // The level is what is checked here: a short loading screen and a low score wall.
  testsupport::WriteText(
      data.Path() / "remote_config.json",
      R"({"android_loading_duration": 0.5, "level_end_wall_generation_count": 60})");
  const testsupport::GameOutput run =
      RunGameProcess("--headless --autoplay --until card --data-dir " + data.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.stdoutText;
  const nlohmann::json summary = testsupport::LastJsonObjectLine(run.stdoutText);
  EXPECT_EQ(summary["result"], "completed");
  EXPECT_EQ(summary["level"], GetParam() + 1);
  EXPECT_GE(summary["chain"].get<int>(), 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, testing::Range(1, 21));

}  // namespace
