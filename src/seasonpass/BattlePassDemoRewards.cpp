/*
 * Turns the ladder's funnel entries into a reward list the demo can draw. The free and premium
 * entries are joined, repeats are dropped, and Describe splits each remaining entry into a reward
 * name and a count to choose its text, tint and picture. An entry it can't describe, or whose
 * picture is missing, is left out of the list without a message.
 */
#include "seasonpass/BattlePassDemoRewards.h"

#include <set>
#include <string>
#include <vector>

#include "seasonpass/BattlePassValues.h"

namespace {

struct Candle {
  const char* name;
  const char* title;
  engine::Color tint;
};

// The first field is compared exactly with the part of an entry before its underscore, so the two
// spellings must agree.
const Candle kCandles[] = {
    {"pinkcandle", "Pink Candle", {1.0f, 0.55f, 0.72f, 1}},
    {"bluecandle", "Blue Candle", {0.45f, 0.7f, 1.0f, 1}},
    {"mintcandle", "Mint Candle", {0.5f, 0.92f, 0.72f, 1}},
    {"goldcandle", "Gold Candle", {1.0f, 0.8f, 0.3f, 1}},
    {"purplecandle", "Purple Candle", {0.72f, 0.5f, 1.0f, 1}},
    {"rosecandle", "Rose Candle", {1.0f, 0.42f, 0.45f, 1}},
    {"ivorycandle", "Ivory Candle", {1.0f, 0.95f, 0.84f, 1}},
};

// The item for one funnel entry, when its reward is one the demo knows.
bool Describe(const std::string& entry, const BattlePassDemoPictures& pictures,
              BattlePassRewardItem& item) {
  // The first underscore is the cut: "coin_50" gives "coin" and "50", shown as "50 Coins". The
  // count stays text and is not checked to be a number.
  const size_t cut = entry.find('_');
  if (cut == std::string::npos) return false;
  const std::string name = entry.substr(0, cut);
  const std::string count = entry.substr(cut + 1);
  // The item keeps the whole entry, count included, so "coin_50" and "coin_100" remain different
  // rewards. Its tint starts white, and a candle replaces it.
  item = {entry, nullptr, "", {1, 1, 1, 1}};
  const BattlePassDemoPictures::Picture* picture = nullptr;
  if (name == "coin") {
    picture = &pictures.coin;
    item.Description = count + " Coins";
  } else if (name == "crystal") {
    picture = &pictures.crystal;
    item.Description = count + " Crystals";
  } else if (name == "goldglitter") {
    picture = &pictures.goldGlitter;
    item.Description = "Gold Glitter";
  } else if (name == "starglitter") {
    picture = &pictures.starGlitter;
    item.Description = "Star Glitter";
  } else if (name == "rainbowglitter") {
    picture = &pictures.rainbowGlitter;
    item.Description = "Rainbow Glitter";
  } else {
    for (const Candle& candle : kCandles) {
      if (name != candle.name) continue;
      picture = &pictures.candle;
      item.Description = candle.title;
      item.Tint = candle.tint;
    }
  }
  // The host may leave a picture function unset, and calling an empty std::function throws, so it
  // is tested first.
  if (picture && *picture) item.Sprite = (*picture)();
  return item.Sprite != nullptr;
}

}  // namespace

std::shared_ptr<BattlePassRewardList> BuildBattlePassDemoRewards(
    const BattlePassDemoPictures& pictures) {
  auto list = std::make_shared<BattlePassRewardList>();
  const BattlePassValues::Funnels current = BattlePassValues::Ladder();
  std::vector<std::string> entries = current.free;
  entries.insert(entries.end(), current.premium.begin(), current.premium.end());
  std::set<std::string> seen;
  for (const std::string& entry : entries) {
    BattlePassRewardItem item;
    // The entry is marked as seen before it is described, so a repeated one asks for no second
    // picture, even if the first attempt failed.
    if (seen.insert(entry).second && Describe(entry, pictures, item)) {
      list->RewardItems.push_back(std::move(item));
    }
  }
  return list;
}
