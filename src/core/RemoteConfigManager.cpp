/*
 * Lays remotely configured values over the game settings that came from the tuning asset. Awake
 * hands the settings to Apply, which walks one table of key and member pairs with a reader as
 * visitor; the reader fetches each key and writes the result into the member. Numbers and switches
 * are fetched directly, while tables, store arrays and the price list arrive as text and replace
 * the old value only when the whole text passes. A rejected text is logged and the settings keep
 * what they had.
 */
#include "core/RemoteConfigManager.h"

#include <cassert>
#include <climits>
#include <optional>

#include "core/PalettePrices.h"
#include "core/StoreInformation.h"
#include "platform/Log.h"
#include "platform/json/JsonRecord.h"

namespace {

// `why` is printed right after the quoted key and must read on from it, as in: "bonus_config" has
// a negative "count"; keeping the tuning asset's table.
void ReportBadValue(const char* key, const std::string& why, const char* kept) {
  engine::Log::Warning(std::string("remote config: \"") + key + "\" " + why +
                       "; keeping the tuning asset's " + kept);
}

// Rows 15 and 16: a table replaced whole, or not at all.
void ApplyUpgradeTable(RemoteConfig& config, const char* key,
                       std::vector<GameSettings::UpgradeLevel>& table) {
  const std::string text = config.Get(key, "");
  // An absent key yields the empty default here, so the authored table stays without a log line.
  if (text.empty()) return;
  std::string error;
  std::optional<RemoteConfigManager::UpgradeConfig> parsed =
      RemoteConfigManager::UpgradeConfig::CreateFromJson(text, &error);
  if (!parsed) return ReportBadValue(key, error, "table");
  std::vector<GameSettings::UpgradeLevel> fresh;
  fresh.reserve(static_cast<size_t>(parsed->count));
  // Only the first `count` pairs become rows: a count of 2 with values [1.5, 2, 2.5] and costs
  // [10, 20, 30] gives {1.5, 10} and {2, 20}. CreateFromJson has already made sure both lists are
  // that long, so the indexing stays in range.
  for (int i = 0; i < parsed->count; ++i) {
    fresh.push_back(
        {parsed->values[static_cast<size_t>(i)], parsed->costs[static_cast<size_t>(i)]});
  }
  table = std::move(fresh);
}

// Row 27: the three store arrays change together.
void ApplyStoreDetails(RemoteConfig& config, GameSettings& settings) {
  constexpr const char* kKey = "business_store_details";
  const std::string text = config.Get(kKey, "");
  if (text.empty()) return;
  std::string error;
  std::optional<StoreInformation> stores = StoreInformation::FromJson(text, &error);
  if (!stores) return ReportBadValue(kKey, error, "store arrays");
  settings.storePrices = std::move(stores->storePrices);
  settings.storeMultipliers = std::move(stores->storeMultipliers);
  settings.storeRewardedNeeded = std::move(stores->storeRewardedNeeded);
}

// The palette prices are trusted by the shop: a list that does not price every palette the
// tuning asset's list prices, or holds a bad piece, is not taken.
void ApplyPalettePrices(RemoteConfig& config, GameSettings& settings) {
  constexpr const char* kKey = "color_palette_price_array";
  if (!config.Has(kKey)) return;
  const std::string text = config.Get(kKey, settings.colorPalettePriceArray);
  std::string why;
  const std::optional<std::vector<int>> authored =
      PalettePrices::Parse(settings.colorPalettePriceArray, &why);
  // The authored list's length is the number of palettes to cover. Should that list itself not
  // parse, the number is 0 and any well-formed remote list is accepted.
  const size_t palettes = authored ? authored->size() : 0;
  if (!PalettePrices::ParseFor(text, palettes, &why)) {
    return ReportBadValue(kKey, "\"" + text + "\" is not used: " + why, "price list");
  }
  // This must stay last, as the length above is taken from the list it overwrites. The text is
  // stored, not the parsed numbers.
  settings.colorPalettePriceArray = text;
}

}  // namespace

// Checks run from the outside in: JSON syntax, object, the three keys, the kind of each, then the
// count against both lists. The first failure fills `error`, which may be null, and returns
// nothing, so a returned config holds at least `count` costs and values.
std::optional<RemoteConfigManager::UpgradeConfig>
RemoteConfigManager::UpgradeConfig::CreateFromJson(const std::string& jsonString,
                                                   std::string* error) {
  auto fail = [error](std::string why) -> std::optional<UpgradeConfig> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::string parseError;
  const nlohmann::json value = engine::ParseJson(jsonString, &parseError);
  if (value.is_discarded()) return fail("is not valid JSON: " + parseError);
  if (!value.is_object()) return fail("is not a JSON object");
  auto count = value.find("count");
  auto costs = value.find("costs");
  auto values = value.find("values");
  if (count == value.end() || costs == value.end() || values == value.end()) {
    return fail("needs all of \"count\", \"costs\" and \"values\"");
  }
  UpgradeConfig config;
  const std::optional<int> parsedCount = engine::JsonInt(*count);
  if (!parsedCount) return fail("has a \"count\" that is not an integer");
  config.count = *parsedCount;
  // A negative cost would pay the player for the upgrade.
  if (!JsonToInts(*costs, config.costs, 0)) {
    return fail("has \"costs\" that are not whole numbers of 0 or more");
  }
  if (!JsonToFloats(*values, config.values)) {
    return fail("has \"values\" that are not numbers a float can hold");
  }
  // Comes before the casts below: -1 as a size_t is a huge number and would be reported as more
  // than the lists hold.
  if (config.count < 0) return fail("has a negative \"count\"");
  if (static_cast<size_t>(config.count) > config.costs.size() ||
      static_cast<size_t>(config.count) > config.values.size()) {
    return fail("has a \"count\" of " + std::to_string(config.count) +
                ", more than its costs or values");
  }
  return config;
}

namespace {

// Every remote override as one table of key and member, in the publisher's order, in the
// way records list their fields: the visitor decides what to do with each. `absent`, where
// given, replaces the asset's value when the key is missing; numbers carry the range their
// use allows.
template <class V>
void VisitOverrides(GameSettings& s, V& v) {
  // Level numbers and periods: level arithmetic must stay within an int.
  constexpr int kMaxLevel = GameSettings::kMaxLevelNumber;
  v.Float("playerSpeed", s.initialPlayerSpeed);
  v.Float("player_slow_speed", s.playerSlowSpeed);
  v.Float("player_pool_speed", s.playerPoolSpeed);
  v.Float("android_sensitivity", s.controllerSensitivity);
  v.Float("layer_melt_duration", s.totalMeltDuration);
  v.Float("pool_repair_amount_in_seconds", s.poolRepairDuration);
  v.Float("front_stack_x_reach_duration", s.frontStackXReachDuration);
  v.Float("front_stack_max_x_velocity", s.frontStackMaxXVelocity);
  v.Float("front_stack_max_x_distance", s.frontStackMaxXDistance);
  v.Float("priceAdditionPerTexture", s.priceAdditionPerTexture);
  v.Float("priceAdditionPerLayer", s.priceAdditionPerLayer);
  v.Float("priceAdditionPerMesh", s.priceAdditionPerMesh);
  v.Float("priceAdditionForPackaging", s.priceAdditionForPackaging);
  // With a fixed `absent`, a missing key sets 0.71 here whatever the asset says; the lines above
  // keep the asset's value in that case.
  v.Float("camera_screen_y", s.cameraScreenY, 0.71f);
  v.UpgradeTable("bonus_config", s.bonusTable);
  v.UpgradeTable("longer_stack_config", s.longerStackTable);
  // The argument count picks the meaning: two numbers are the lowest and highest value, a third
  // after them is `absent`, and a lone number, as in the 30 below, is `absent` with no range.
  v.Int("first_interstitial_level", s.firstInterstitialLevel, 0, kMaxLevel, 2);
  v.Bool("interstitial_trigger_on_level_end", s.interstitialTriggerOnLevelEnd, true);
  v.Int("android_interstitial_interval", s.interstitialInterval, 30);
  v.Int("level_end_wall_generation_count", s.levelEndWallGenerationCount, 1000);
  v.Int("level_end_title_change_score_interval", s.levelEndTitleChangeScoreInterval, 500);
  v.Float("level_end_duration_before_money_raise", s.levelEndMoneyFirstDropWaitDuration);
  v.Float("level_end_raise_duration", s.levelEndRaiseDuration);
  v.Float("level_end_high_score_wait_duration", s.levelEndHighScoreWaitDuration);
  v.Float("lose_it_button_delay", s.loseItButtonDelay);
  v.Float("level_end_offer_fill_duration", s.levelEndOfferFillDuration);
  v.StoreDetails(s);
  v.Int("brand_name_level", s.brandStartLevel, 0, kMaxLevel);
  v.Int("brand_offer_freq", s.brandForceLevelRate, -1, kMaxLevel);
  v.Bool("admin_mode", s.isAdmin);
  v.Float("dynamic_rewarded_bar_speed", s.dynamicBarArrowSpeed);
  v.Bool("palettes_mode", s.colorPalettesEnabled);
  v.Int("palettes_popup_start", s.colorPalettePopupStartLevel, 0, kMaxLevel);
  v.Int("palettes_popup_freq", s.colorPalettePopupShowLevelFreq, -1, kMaxLevel);
  v.Int("shop_force_land_freq", s.shopForceLandLevelFrequency, -1, kMaxLevel);
  v.Int("shop_force_land_start", s.shopForceLandStartLevel, 0, kMaxLevel);
  v.PalettePrices(s);
  v.Int("color_palette_price_threshold", s.colorPaletteItemPriceThreshold, 0, INT_MAX);
  v.Int("color_palette_popup_show_count", s.colorPalettePopupShowCount, 0, kMaxLevel);
}

// Reads each override from the remote values.
struct RemoteReader {
  RemoteConfig& config;

  // Without `absent` the member's own value is the default, which is how a missing key leaves it
  // alone.
  void Float(const char* key, float& member, std::optional<float> absent = {}) {
    member = config.GetFloat(key, absent.value_or(member));
  }
  void Int(const char* key, int& member, std::optional<int> absent = {}) {
    member = config.GetInt(key, absent.value_or(member));
  }
  void Int(const char* key, int& member, int lo, int hi, std::optional<int> absent = {}) {
    member = config.GetInt(key, absent.value_or(member), lo, hi);
  }
  void Bool(const char* key, bool& member, std::optional<bool> absent = {}) {
    member = config.GetBool(key, absent.value_or(member));
  }
  void UpgradeTable(const char* key, std::vector<GameSettings::UpgradeLevel>& table) {
    ApplyUpgradeTable(config, key, table);
  }
  void StoreDetails(GameSettings& s) { ApplyStoreDetails(config, s); }
  void PalettePrices(GameSettings& s) { ApplyPalettePrices(config, s); }
};

}  // namespace

// Works in place on `s`, so the asset's values must be in it first; loading them afterwards would
// wipe the overrides.
void RemoteConfigManager::Apply(GameSettings& s, RemoteConfig& config) {
  RemoteReader reader{config};
  VisitOverrides(s, reader);
}

void RemoteConfigManager::Awake() {
  // The assert stops a debug build at once. With NDEBUG defined it vanishes, and the check below
  // logs and returns before the null pointer is dereferenced.
  assert(gameSettings && "RemoteConfigManager needs its gameSettings set before it wakes");
  if (!gameSettings) {
    engine::Log::Error("RemoteConfigManager has no gameSettings; remote values not applied");
    return;
  }
  Apply(*gameSettings);
}
