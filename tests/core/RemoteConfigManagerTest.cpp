/*
 * Checks how remote values are laid over settings that came from the asset. Applied() passes JSON
 * through RemoteConfig and RemoteConfigManager::Apply onto a fresh Asset(), and the tests compare
 * the result by field or through ToJson. Scalars are replaced one at a time, tables and store
 * arrays as a whole or not at all, and a refused value is logged with its key. The last test goes
 * through the component and the shared RemoteConfig instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RemoteConfigManager.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

using UpgradeLevel = GameSettings::UpgradeLevel;

// An asset whose values differ from every remote default, so a test sees which one won.
GameSettings Asset() {
  GameSettings s;
  s.initialPlayerSpeed = 18;
  s.playerPoolSpeed = 9;
  s.cameraScreenY = 0.5f;
  s.firstInterstitialLevel = 7;
  s.interstitialTriggerOnLevelEnd = false;
  s.interstitialInterval = 90;
  s.levelEndWallGenerationCount = 40;
  s.levelEndTitleChangeScoreInterval = 100;
  s.brandStartLevel = 5;
  s.colorPalettePriceArray = "-1*2*500";
  // Three rows, so that a remote table of two rows is seen to shorten it.
  s.bonusTable = {{1, 100}, {1.2f, 200}, {1.5f, 400}};
  s.longerStackTable = {{1, 50}, {2, 0}};
  s.storePrices = {500, 1500};
  s.storeMultipliers = {0.25f, 0.5f};
  s.storeRewardedNeeded = {2, 3};
  return s;
}

class RemoteConfigManagerTest : public testing::Test {
 protected:
  // Each call starts from a new Asset(), so several calls in one test do not build on each other's
  // settings.
  GameSettings Applied(nlohmann::json values) {
    config.SetValues(std::move(values));
    GameSettings s = Asset();
    RemoteConfigManager::Apply(s, config);
    return s;
  }

  RemoteConfig config;
  // Made with the fixture and so before the first Apply, which lets a test require that nothing at
  // all was logged.
  engine::LogCapture log;
};

TEST_F(RemoteConfigManagerTest, WithNoRemoteValuesSixFieldsTakeFixedDefaults) {
  // An empty config still changes settings: these fields have a default in code that wins over the
  // asset. interstitialInterval goes from 90 to 30, while initialPlayerSpeed, which has no such
  // default, stays 18.
  const GameSettings s = Applied(nlohmann::json::object());
  EXPECT_FLOAT_EQ(s.cameraScreenY, 0.71f);
  EXPECT_EQ(s.firstInterstitialLevel, 2);
  EXPECT_TRUE(s.interstitialTriggerOnLevelEnd);
  EXPECT_EQ(s.interstitialInterval, 30);
  EXPECT_EQ(s.levelEndWallGenerationCount, 1000);
  EXPECT_EQ(s.levelEndTitleChangeScoreInterval, 500);

  // Everything else is the asset's, untouched.
  GameSettings expected = Asset();
  expected.cameraScreenY = 0.71f;
  expected.firstInterstitialLevel = 2;
  expected.interstitialTriggerOnLevelEnd = true;
  expected.interstitialInterval = 30;
  expected.levelEndWallGenerationCount = 1000;
  expected.levelEndTitleChangeScoreInterval = 500;
  EXPECT_EQ(s.ToJson(), expected.ToJson());
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(RemoteConfigManagerTest, RemoteValuesReplaceTheirFields) {
  // Numbers may arrive as text: "12.5" and "8" are read like the JSON numbers beside them. Remote
  // keys need not resemble the field they set, as with brand_name_level and brandStartLevel.
  const GameSettings s = Applied({{"playerSpeed", 30},
                                  {"player_pool_speed", "12.5"},
                                  {"camera_screen_y", 0.6},
                                  {"first_interstitial_level", 4},
                                  {"interstitial_trigger_on_level_end", false},
                                  {"brand_name_level", "8"},
                                  {"admin_mode", true},
                                  {"color_palette_price_array", "-1*3*900"}});
  EXPECT_FLOAT_EQ(s.initialPlayerSpeed, 30);
  EXPECT_FLOAT_EQ(s.playerPoolSpeed, 12.5f);
  EXPECT_FLOAT_EQ(s.cameraScreenY, 0.6f);
  EXPECT_EQ(s.firstInterstitialLevel, 4);
  EXPECT_FALSE(s.interstitialTriggerOnLevelEnd);
  EXPECT_EQ(s.brandStartLevel, 8);
  EXPECT_TRUE(s.isAdmin);
  EXPECT_EQ(s.colorPalettePriceArray, "-1*3*900");
}

TEST_F(RemoteConfigManagerTest, AnUpgradeConfigReplacesTheWholeTable) {
  // Sent as text, as the remote side does, and as a JSON object, as a local file may.
  for (const nlohmann::json& value :
       {nlohmann::json(R"({"count":2,"costs":[0,50],"values":[1,1.5]})"),
        nlohmann::json::parse(R"({"count":2,"costs":[0,50,90],"values":[1,1.5,2]})")}) {
    SCOPED_TRACE(value.dump());
    const GameSettings s = Applied({{"bonus_config", value}, {"longer_stack_config", ""}});
    // The count decides the number of rows. The object form carries a third cost, 90, and a third
    // value, 2, and both are left out because its count is 2. Row i pairs costs[i] with values[i],
    // so row 1 is 50 and 1.5. The asset's third row is gone as well, so nothing is merged.
    ASSERT_EQ(s.bonusTable.size(), 2u);
    EXPECT_EQ(s.bonusTable[0].cost, 0);
    EXPECT_FLOAT_EQ(s.bonusTable[0].settingsValue, 1);
    EXPECT_EQ(s.bonusTable[1].cost, 50);
    EXPECT_FLOAT_EQ(s.bonusTable[1].settingsValue, 1.5f);
    EXPECT_EQ(s.longerStackTable.size(), Asset().longerStackTable.size());
  }
}

TEST_F(RemoteConfigManagerTest, StoreDetailsReplaceTheThreeArraysOrNone) {
  const GameSettings empty = Applied({{"business_store_details", ""}});
  EXPECT_EQ(empty.storePrices, Asset().storePrices);
  EXPECT_EQ(empty.storeMultipliers, Asset().storeMultipliers);
  EXPECT_EQ(empty.storeRewardedNeeded, Asset().storeRewardedNeeded);

  // Three entries where the asset has two: the lengths may differ from the asset's, but they have
  // to agree with each other. Lengths of 2, 1 and 2 are refused in the test below.
  const GameSettings s = Applied(
      {{"business_store_details",
        R"({"storePrices":[1,2,3],"storeMultipliers":[0.1,0.2,0.3],"storeRewardedNeeded":[1,1,2]})"}});
  EXPECT_EQ(s.storePrices, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.storeMultipliers, (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(s.storeRewardedNeeded, (std::vector<int>{1, 1, 2}));
}

TEST_F(RemoteConfigManagerTest, BadRemoteValuesAreLoggedAndKeepTheAsset) {
  struct Case {
    const char* key;
    std::string value;
  };
  // A count may be smaller than its lists but not larger: 3 with two costs is refused, and so is 2
  // with one value. Inside a table the quoted "2" and "50" are refused, although a scalar key
  // accepts a number as text. For the level numbers, 5 - (-2147483648) is 2147483653, more than a
  // 32-bit int can hold.
  const Case cases[] = {
      {"bonus_config", R"({"count":2,"costs":[0,50],)"},
      {"bonus_config", R"([1,2])"},
      {"bonus_config", R"({"count":3,"costs":[0,50],"values":[1,1.5,2]})"},
      {"bonus_config", R"({"count":2,"costs":[0,50],"values":[1]})"},
      {"bonus_config", R"({"count":-1,"costs":[],"values":[]})"},
      {"bonus_config", R"({"count":"2","costs":[0,50],"values":[1,1.5]})"},
      {"bonus_config", R"({"count":2,"costs":[0,"50"],"values":[1,1.5]})"},
      {"bonus_config", R"({"costs":[0,50],"values":[1,1.5]})"},
      {"longer_stack_config", R"({"count":1,"costs":[0],"values":["one"]})"},
      {"business_store_details", R"({"storePrices":[1,2],"storeMultipliers":[0.1,0.2]})"},
      {"business_store_details", R"({"storePrices":[1],"storeMultipliers":[0.1],)"},
      {"business_store_details",
       R"({"storePrices":[1,2],"storeMultipliers":[0.1,"x"],"storeRewardedNeeded":[1,1]})"},
      {"business_store_details",
       R"({"storePrices":[1,2],"storeMultipliers":[0.1],"storeRewardedNeeded":[1,1]})"},
      // The asset prices three palettes.
      {"color_palette_price_array", "-1*2*five"},
      {"color_palette_price_array", "-1*2*"},
      {"color_palette_price_array", "-1*2"},
      {"color_palette_price_array", "-1*-5*500"},
      {"color_palette_price_array", "-1*2.5*500"},
      // Values whose use the game's arithmetic cannot take: a price that pays the player,
      // a multiplier a float cannot hold, level numbers whose distance overflows an int.
      {"business_store_details",
       R"({"storePrices":[-500,2],"storeMultipliers":[0.1,0.2],"storeRewardedNeeded":[1,1]})"},
      {"bonus_config", R"({"count":2,"costs":[0,-50],"values":[1,1.5]})"},
      {"bonus_config", R"({"count":2,"costs":[0,50],"values":[1,1e39]})"},
      {"bonus_config", std::string(100000, '[') + std::string(100000, ']')},
      {"shop_force_land_start", "-2147483648"},
      {"brand_name_level", "-2147483648"},
      {"brand_offer_freq", "-7"},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters because the value of nested brackets is 200000 long.
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.substr(0, 80));
    // A capture for each case, so a warning from an earlier case cannot satisfy this one.
    engine::LogCapture caseLog;
    const GameSettings s = Applied({{c.key, c.value}});
    // The baseline is an empty config and not Asset() itself, because the defaults in code change
    // some fields even when nothing is sent.
    EXPECT_EQ(s.ToJson(), Applied(nlohmann::json::object()).ToJson());
    EXPECT_TRUE(caseLog.Contains(std::string("\"") + c.key + "\"", engine::LogLevel::Warning));
  }
}

TEST_F(RemoteConfigManagerTest, ScalarsOfTheWrongKindFallBackToTheirDefault) {
  const GameSettings s =
      Applied({{"playerSpeed", "fast"}, {"first_interstitial_level", 2.5}, {"admin_mode", "yes"}});
  EXPECT_FLOAT_EQ(s.initialPlayerSpeed, Asset().initialPlayerSpeed);
  // Cutting 2.5 down to an integer would give 2 as well, so it is the warning checked below that
  // shows the value was refused.
  EXPECT_EQ(s.firstInterstitialLevel, 2);  // the literal default
  EXPECT_FALSE(s.isAdmin);
  for (const char* key : {"playerSpeed", "first_interstitial_level", "admin_mode"}) {
    EXPECT_TRUE(log.Contains(key, engine::LogLevel::Warning)) << key;
  }
}

TEST_F(RemoteConfigManagerTest, TheComponentAppliesTheOverridesWhenItIsCreated) {
  RemoteConfig& shared = RemoteConfig::GetInstance();
  shared.SetValues({{"playerSpeed", 31}});
  GameSettings settings = Asset();
  {
    engine::World world;
    // The world is never stepped, so adding the component must be enough to apply the overrides.
    // The settings are passed by pointer and are declared outside this block to outlive the
    // component.
    world.CreateGameObject("Remote").AddComponent<RemoteConfigManager>(&settings);
  }
  // The shared config is process-wide and would carry playerSpeed 31 into later tests.
  shared.Clear();
  EXPECT_FLOAT_EQ(settings.initialPlayerSpeed, 31);
  EXPECT_FLOAT_EQ(settings.cameraScreenY, 0.71f);
}

}  // namespace
