/*
 * Checks the JSON form of GameSettings in both directions: the shipped asset against ToJson, a
 * write followed by ReadJson, and input that is partly wrong or cannot be read. Whole settings are
 * compared through ToJson, so those comparisons see just the fields that ToJson writes. A
 * LogCapture collects what a load reports and has to exist before the load it observes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "platform/Log.h"

namespace {

// ordered_json keeps the keys in document order, so two results can be compared for order as well
// as content. Keys with a leading underscore are notes and are dropped.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) {
    if (!key.starts_with('_')) keys.push_back(key);
  }
  return keys;
}

const std::filesystem::path kAsset =
    std::filesystem::path(CANDLES_ASSET_DIR) / "tuning" / "game_settings.json";

TEST(GameSettings, TheShippedAssetNamesEveryFieldInOrderAndLoadsCleanly) {
  std::ifstream in(kAsset);
  ASSERT_TRUE(in) << kAsset;
  const nlohmann::ordered_json asset = nlohmann::ordered_json::parse(in);

  engine::LogCapture log;
  const GameSettings settings = GameSettings::LoadFromFile(kAsset);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);

  const nlohmann::ordered_json written = settings.ToJson();
  EXPECT_EQ(Keys(asset), Keys(written));
  // What the asset says is what the game holds, item records included.
  for (const auto& [key, value] : asset.items()) {
    if (key.starts_with('_')) continue;
    // Plain json sorts object keys, so the order inside nested records does not count here. A
    // whole number in the asset also equals the float written for it.
    EXPECT_EQ(nlohmann::json(written[key]), nlohmann::json(value)) << key;
  }
}

TEST(GameSettings, WrittenSettingsReadBackTheSame) {
  GameSettings original;
  original.chainBreakVelocity = {1.5f, -2, 0.25f};
  original.levelEndTitles = {"A", "B"};
  original.bonusTable = {{1.0f, 0}, {1.25f, 80}};
  original.itemOfferTable = {{Enums::ItemTypes::Ribbon, true, 2, 3, 6}};
  original.candleItems.resize(1);
  original.candleItems[0].candleType = Items::CandleTypes::SUMMER_MODE;
  original.candleItems[0].candleMesh = "candle_shell";
  original.storeMultipliers = {0.71f};

  GameSettings copy;
  // Going through dump and parse sends the values through text, as a file would.
  copy.ReadJson(nlohmann::json::parse(original.ToJson().dump()));
  EXPECT_EQ(copy.ToJson(), original.ToJson());
  EXPECT_EQ(copy.candleItems.at(0).candleType, Items::CandleTypes::SUMMER_MODE);
  // Floats print as their shortest decimal, so --print-settings reads like the asset.
  EXPECT_EQ(original.ToJson()["storeMultipliers"].dump(), "[0.71]");
  EXPECT_EQ(original.ToJson()["itemOfferTable"][0]["unlockType"], "Ribbon");
}

TEST(GameSettings, ReadingIsTolerant) {
  engine::LogCapture log;
  GameSettings settings;
  settings.maxPlayerX = 4;
  settings.bonusTable = {{1, 0}};
  settings.ReadJson(nlohmann::json::parse(R"({
    "minPlayerX": -3,
    "maxPlayerX": "wide",
    "firstInterstitialLevel": 2.5,
    "chainBreakVelocity": {"y": 7},
    "bonusTable": [{"settingsValue": 1}, 3],
    "candleItems": [{"candleType": "WINTER", "levelLimit": 4, "colour": "red"}],
    "playerSpeed": 30,
    "_comment": "notes are fine"
  })"));

  EXPECT_FLOAT_EQ(settings.minPlayerX, -3);
  EXPECT_FLOAT_EQ(settings.maxPlayerX, 4);           // wrong kind: kept
  EXPECT_EQ(settings.firstInterstitialLevel, 0);     // not an integer: kept
  EXPECT_FLOAT_EQ(settings.initialPlayerSpeed, 25);  // absent: construction value
  EXPECT_FLOAT_EQ(settings.controllerSensitivity, 1);
  EXPECT_EQ(settings.chainBreakVelocity, engine::Vec3(0, 7, 0));
  EXPECT_EQ(settings.bonusTable.size(), 1u);   // a bad element keeps the list
  ASSERT_EQ(settings.candleItems.size(), 1u);  // a bad field keeps the record
  EXPECT_EQ(settings.candleItems[0].candleType, Items::CandleTypes::CORE_LOOP);
  EXPECT_EQ(settings.candleItems[0].levelLimit, 4);

  // Unknown keys warn just as wrong values do. "playerSpeed" is not the key of initialPlayerSpeed,
  // which is why that field stayed at 25 above and did not become 30.
  for (const char* key : {"maxPlayerX", "firstInterstitialLevel", "bonusTable",
                          "candleItems[0]: \"candleType\"", "\"colour\"", "\"playerSpeed\""}) {
    EXPECT_TRUE(log.Contains(key, engine::LogLevel::Warning)) << key;
  }
  EXPECT_FALSE(log.Contains("_comment"));
}

TEST(GameSettings, AMissingOrDamagedFileLeavesTheConstructionValues) {
  engine::LogCapture log;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("candles_settings_" + std::to_string(::getpid()));
  // The text ends after a comma, so the parse fails although -3 could be read, and minPlayerX must
  // not keep it. The temporary stream closes at the end of this statement, which puts the text on
  // disk before the load.
  std::ofstream(path) << "{\"minPlayerX\": -3,";
  const GameSettings damaged = GameSettings::LoadFromFile(path);
  const GameSettings missing = GameSettings::LoadFromFile(path.string() + ".absent");
  std::filesystem::remove(path);

  EXPECT_EQ(damaged.ToJson(), GameSettings().ToJson());
  EXPECT_EQ(missing.ToJson(), GameSettings().ToJson());
  // One error for each of the two loads.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
