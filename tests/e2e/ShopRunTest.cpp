// The shop, the colour palettes and the palette popup through the real executable: scripts
// press what a player would, --dump-ui shows what the player then sees, and each case checks
// what the player keeps (save file, preferences) and what the publisher hears.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

using nlohmann::json;
using testsupport::AnalyticsLines;
using testsupport::FindEvent;

// Quick videos, a short loading screen; nothing opens by itself unless a case asks for it.
const json kShopRemote = json::parse(R"({"sim_ad_ready_delay": 0.1, "sim_ad_duration": 0.5,
  "interstitial_trigger_on_level_end": false, "first_interstitial_level": 1000,
  "android_loading_duration": 0.5, "shop_force_land_start": 1000, "brand_name_level": 1000,
  "palettes_popup_start": 1000})");

/// What --dump-ui printed, by element path.
struct Screen {
  // Keyed by the full path, as cells of different pages can share the last part of it. If a path
  // is printed twice, the later line wins.
  std::map<std::string, json> elements;

  // Other lines on stdout are skipped: text that is not JSON parses to a value that is no object,
  // and a JSON line without a "kind", such as a run summary, is no element.
  explicit Screen(const std::string& stdoutText) {
    std::istringstream lines(stdoutText);
    std::string line;
    while (std::getline(lines, line)) {
      const json element = json::parse(line, nullptr, false);
      if (element.is_object() && element.contains("kind")) elements[element["path"]] = element;
    }
  }
  // An element counts as shown when the dump has a line for exactly this path; a line for one of
  // its children is not enough.
  bool Shows(const std::string& path) const { return elements.count(path) > 0; }
  // A missing path gives a shared empty object, so the readers below fall back to their defaults
  // and need no check of their own. It is static because a reference to it is returned.
  const json& At(const std::string& path) const {
    static const json none = json::object();
    auto it = elements.find(path);
    return it == elements.end() ? none : it->second;
  }
  std::string Text(const std::string& path) const { return At(path).value("text", "<none>"); }
  std::string Picture(const std::string& path) const { return At(path).value("picture", "<none>"); }
  // A missing element also counts as not interactable, so a false answer alone does not prove that
  // the element is on the screen.
  bool Interactable(const std::string& path) const { return At(path).value("interactable", false); }
};

// Normal candles sit directly below this path, event candles one step deeper in an EventItem of
// their own. The constants built from it must stay below it, since they are initialised in the
// order written.
const std::string kCandles = "NewShopCanvas/Card/CandleTab/Content/Candles/";
const std::string kShell = kCandles + "EventItem4/CandleCell4";  // the first summer candle
// The summer event on from the first level: its candles are in the shop.
const json kSummerOn = {{"summer_event_mode", true}, {"summer_event_active_level", 1}};
const std::string kGlitters = "NewShopCanvas/Card/GlitterTab/Content/Glitters/";
// Which of the two lists a palette is in depends on its price and the threshold: ColorPaletteCell1
// is a video palette in one test below and a money palette in another.
const std::string kVideoPalettes = "NewShopCanvas/Card/ColorPaletteTab/Content/VideoPalettes/";
const std::string kMoneyPalettes = "NewShopCanvas/Card/ColorPaletteTab/Content/MoneyPalettes/";

// A test plants files first, then calls Run, then reads the printed screen and the files the game
// left. The directory lives as long as the test, so a second Run goes on from what the first one
// saved.
class ShopRunTest : public testing::Test {
 protected:
  void PlantSave(const json& record) {
    testsupport::WriteText(data.Path() / "Saves" / "app_data.dat", record.dump());
  }
  void PlantPrefs(const json& prefs) {
    testsupport::WriteText(data.Path() / "prefs.json", prefs.dump());
  }
  /// A control pressed once it shows, `after` seconds after the press before it.
  struct Press {
    // Not explicit on purpose: a list of presses can mix plain names with pairs such as
    // {"CandleCell1", 1.2}.
    Press(const char* control, double wait = 0.3) : name(control), after(wait) {}
    std::string name;
    double after;
  };
  // The run lasts a fixed number of frames and the tests then read the screen it printed. `frames`
  // must therefore cover every wait, video and level in the script, or the later presses never
  // happen.
  testsupport::GameOutput Run(const std::vector<Press>& presses, int frames,
                              const json& remote = json::object()) {
    std::string script;
    for (const Press& press : presses) {
      script += R"({"after": )" + std::to_string(press.after) + R"(, "press": ")" + press.name +
                R"(", "when": "shown"})" + "\n";
    }
    testsupport::WriteText(data.Path() / "script.jsonl", script);
    // Works on a copy, so one test's settings do not reach the next. update replaces the keys that
    // `remote` names and keeps the others, which is how a test switches on the popup that is
    // otherwise put off to level 1000.
    json config = kShopRemote;
    config.update(remote);
    testsupport::WriteText(data.Path() / "remote.json", config.dump());
    return testsupport::RunGameProcess(
        "--headless --dump-ui --frames " + std::to_string(frames) + " --input-script " +
        (data.Path() / "script.jsonl").string() + " --remote-config " +
        (data.Path() / "remote.json").string() + " --data-dir " + data.Path().string());
  }
  json Save() {
    return json::parse(testsupport::ReadText(data.Path() / "Saves" / "app_data.dat"), nullptr,
                       false);
  }
  json Prefs() {
    return json::parse(testsupport::ReadText(data.Path() / "prefs.json"), nullptr, false);
  }
  std::vector<json> Events() { return AnalyticsLines(data.Path() / "analytics.jsonl"); }
  /// The first event of that name, or an empty object.
  json Event(const std::string& name) {
    // The list must outlive the pointer that FindEvent returns into it; the return then hands out
    // a copy of the event.
    const std::vector<json> events = Events();
    const json* found = FindEvent(events, name);
    return found ? *found : json::object();
  }
  int Count(const std::string& event) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise. A line without an "event" reads as an
    // empty name and is not counted.
    for (const json& e : Events()) n += e.value("event", "") == event;
    return n;
  }

  testsupport::TempDataDirectory data;
};

// ---- candles and glitters ------------------------------------------------------------

struct LevelCase {
  // The two levels used, 5 and 6, lie on either side of the star candle's limit.
  int level;
  bool lockedByLevel;
};

class CandleLevelLimitTest : public ShopRunTest, public testing::WithParamInterface<LevelCase> {};

// One press opens the shop and nothing is bought, so the screen shows just what the planted save
// and preferences lead to.
TEST_P(CandleLevelLimitTest, TheStarCandleStaysLockedThroughItsLevelLimitAndThenAsksForAVideo) {
  // The star candle's limit is 5; the summer shell is owned and its mode has played 6 levels.
  PlantSave({{"levelNumber", GetParam().level},
             {"lastPlayedUniqueLevel", GetParam().level},
             {"candleUpgradesPurchased", {0, 4}}});
  PlantPrefs({{"Level_Played_SUMMER_MODE", 6}});
  const auto run = Run({"ShopButton"}, 150, kSummerOn);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const Screen shop(run.stdoutText);

  const std::string star = kCandles + "CandleCell1";
  // Up to the limit the cell is locked, without a picture and not pressable. One level later it
  // shows its picture and offers a video in place of the lock.
  EXPECT_EQ(shop.Picture(star), GetParam().lockedByLevel ? "ShopCellLocked" : "ShopCellVideo");
  EXPECT_EQ(shop.Shows(star + "/Picture"), !GetParam().lockedByLevel);
  EXPECT_EQ(shop.Interactable(star), !GetParam().lockedByLevel);
  // The label names the first level that opens the candle, not the limit: limit 5 gives "LEVEL 6".
  // Once the candle is open, the label is gone and not merely empty.
  EXPECT_EQ(shop.Text(star + "/Level"), GetParam().lockedByLevel ? "LEVEL 6" : "<none>");
  if (!GetParam().lockedByLevel) {
    EXPECT_EQ(shop.Picture(star + "/Picture"), "shop_candle_star");
    EXPECT_EQ(shop.Text(star + "/Info"), "");
  }
  // The chosen pillar: the selected frame and no "SELECT".
  EXPECT_EQ(shop.Picture(kCandles + "CandleCell0"), "ShopCellSelected");
  EXPECT_EQ(shop.Text(kCandles + "CandleCell0/Info"), "");
  // The owned summer candle, seen in the normal game: covered, labelled, not pressable.
  const std::string& shell = kShell;
  EXPECT_EQ(shop.Picture(shell), "ShopCellUnlocked");
  EXPECT_TRUE(shop.Shows(shell + "/ModeCover"));
  EXPECT_EQ(shop.Text(shell + "/Info"), "SUMMER ONLY");
  EXPECT_FALSE(shop.Interactable(shell));
  // The turning preview shows on the candle page, the flat picture does not.
  EXPECT_EQ(shop.Picture("NewShopCanvas/Preview/ModelImage"), "ShopPreview");
  EXPECT_FALSE(shop.Shows("NewShopCanvas/Preview/PreviewImage"));
  const json& money = shop.At("NewShopCanvas/TopBar/Money/Text");
  EXPECT_EQ(money.value("text", ""), "0 $");
  // The amount must fit on one line of the top bar; a wrapped text would give more.
  EXPECT_EQ(money.value("lines", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CandleLevelLimitTest,
                         testing::Values(LevelCase{5, true}, LevelCase{6, false}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Two videos run one after the other. Each takes about 0.1 s to be ready and 0.5 s to play, so the
// second press waits 1.2 s to come after the first video has ended.
TEST_F(ShopRunTest, AVideoClaimsAReachedCandleOfEitherModeAndOnlyTheNormalOneIsChosen) {
  PlantSave({{"levelNumber", 6}, {"lastPlayedUniqueLevel", 6}});
  PlantPrefs({{"Level_Played_SUMMER_MODE", 10}});
  // The shell: the event frees its own default candle (5), not this one.
  const auto run = Run({"ShopButton", "CandleCell4", {"CandleCell1", 1.2}}, 300, kSummerOn);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;

  EXPECT_EQ(Event("rw_shop_item_started_with_id")["params"],
            json({{"type", "CandleMesh"}, {"id", 4}}))
      << "the first video asked for is the summer candle's";
  EXPECT_EQ(Count("rw_shop_item_success"), 2) << "both videos finished";
  const json save = Save();
  // Purchases are kept in the order they were made: 0 was there from the start, then came 4 and
  // then 1.
  EXPECT_EQ(save["candleUpgradesPurchased"], json({0, 4, 1}))
      << "the shell is claimed by its video, then the star";
  // The shell was claimed too, but the normal game chooses only its own candle. The preference
  // checked next must hold the same choice as the save.
  EXPECT_EQ(save["chosenCandleIndex"], 1);
  EXPECT_EQ(Prefs()["CORE_LOOP_candle"], 1);
  const Screen shop(run.stdoutText);
  EXPECT_EQ(shop.Picture(kCandles + "CandleCell1"), "ShopCellSelected");
  // The candle chosen before loses its frame and offers "SELECT" again, so exactly one of the two
  // cells reads as chosen.
  EXPECT_EQ(shop.Picture(kCandles + "CandleCell0"), "ShopCellUnlocked");
  EXPECT_EQ(shop.Text(kCandles + "CandleCell0/Info"), "SELECT");
}

TEST_F(ShopRunTest, TheSummerCandlesShowOnlyWhileTheEventIsOnAndReached) {
  struct Case {
    json remote;
    int level;
    bool shown;
  };
  const Case cases[] = {
      {json::object(), 6, false},  // the event is off unless the remote switch says so
      {{{"summer_event_mode", true}}, 2, false},  // on, but below its first level (3)
      {{{"summer_event_mode", true}}, 3, true},
      {{{"summer_event_mode", true}, {"summer_event_active_level", 8}}, 6, false},
  };
  // The cases share one data directory, so both files are written anew each time; otherwise what
  // one run stored could change what the next one shows.
  for (const Case& c : cases) {
    PlantPrefs(json::object());
    PlantSave({{"levelNumber", c.level}, {"lastPlayedUniqueLevel", c.level}});
    const auto run = Run({"ShopButton"}, 120, c.remote);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const Screen shop(run.stdoutText);
    const std::string what = c.remote.dump() + " at level " + std::to_string(c.level);
    // Both event candles are checked, and a normal candle with them, so a shop that failed to open
    // cannot pass as one that hides the event.
    EXPECT_EQ(shop.Shows(kShell), c.shown) << what;
    EXPECT_EQ(shop.Shows(kCandles + "EventItem5/CandleCell5"), c.shown) << what;
    EXPECT_TRUE(shop.Shows(kCandles + "CandleCell3")) << what << ": the normal candles stay";
  }
}

// The items are owned, so a press chooses them with no video between. The candle has to be pressed
// before the tab changes, since its cell is gone once the glitter page shows.
TEST_F(ShopRunTest, OwnedItemsAreChosenAtOnceAndTheGlitterPageShowsItsFlatPicture) {
  PlantSave({{"levelNumber", 12},
             {"lastPlayedUniqueLevel", 12},
             {"candleUpgradesPurchased", {0, 2}},
             {"glitterUpgradesPurchased", {0, 1}}});
  const auto run = Run({"ShopButton", "CandleCell2", "GlitterTabButton", "GlitterCell1"}, 200);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const json save = Save();
  EXPECT_EQ(save["chosenCandleIndex"], 2);
  EXPECT_EQ(save["chosenGlitterIndex"], 1);
  EXPECT_EQ(Prefs()["CORE_LOOP_candle"], 2);
  const json tab = Event("tab_tapped");
  EXPECT_EQ(tab["level"], 12) << "the level the loader last started";
  EXPECT_EQ(tab["params"]["tab_type"], "glitter_tab");

  const Screen shop(run.stdoutText);
  EXPECT_EQ(shop.Picture("NewShopCanvas/Preview/PreviewImage"), "shop_glitter_silver_stars");
  EXPECT_FALSE(shop.Shows("NewShopCanvas/Preview/ModelImage"));
  EXPECT_EQ(shop.Picture(kGlitters + "GlitterCell1"), "ShopCellSelected");
  // Level 12 does not open this glitter yet, so owning one glitter does not unlock its neighbour.
  EXPECT_EQ(shop.Picture(kGlitters + "GlitterCell2"), "ShopCellLocked");
  EXPECT_FALSE(shop.Shows(kCandles + "CandleCell0")) << "the candle page is hidden";
}

// With palettes_mode off the shop is another canvas, ShopCanvas in place of NewShopCanvas, so the
// paths differ from the constants above. It starts on the candles, goes to the glitters and comes
// back, which makes two tab events.
TEST_F(ShopRunTest, TheShopWithoutPalettesSwitchesBetweenItsTwoTabs) {
  const auto run =
      Run({"ShopButton", "GlitterTabButton", "CandleTabButton"}, 150, {{"palettes_mode", false}});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const Screen shop(run.stdoutText);
  EXPECT_TRUE(shop.Shows("ShopCanvas/Card/CandleTab/Content/Candles/CandleCell0"));
  EXPECT_FALSE(shop.Shows("ShopCanvas/Tabs/ColorPaletteTabButton"));
  EXPECT_FALSE(shop.Shows("NewShopCanvas"));
  EXPECT_EQ(Count("tab_tapped"), 2);
}

// ---- colour palettes -----------------------------------------------------------------

TEST_F(ShopRunTest, AVideoPaletteOfThreeIsChosenAfterTheThirdFinishedVideo) {
  // Threshold 100: 3 is a number of videos, -1 a free palette among the money ones.
  const json prices = {{"color_palette_price_threshold", 100},
                       {"color_palette_price_array", "-1*3*-1*750*1500*4*3000*5000"}};
  // The list holds one price per cell, split at the asterisks: cell 1 costs 3, which is below the
  // threshold and so means videos, and cell 3 costs 750 in money. This first run only looks and
  // presses no palette.
  const auto before = Run({"ShopButton", "ColorPaletteTabButton"}, 150, prices);
  ASSERT_EQ(before.exitCode, 0) << before.stderrText;
  const Screen fresh(before.stdoutText);
  EXPECT_EQ(fresh.Text(kVideoPalettes + "ColorPaletteCell1/VideoPanel/Text"), "0/3");
  EXPECT_EQ(fresh.Text(kMoneyPalettes + "ColorPaletteCell2/Info"), "SELECT");
  EXPECT_EQ(fresh.Text(kMoneyPalettes + "ColorPaletteCell0/Info"), "SELECTED");
  EXPECT_EQ(fresh.Text(kMoneyPalettes + "ColorPaletteCell3/MoneyPanel/Text"), "750");

  // The three presses ask for one video each. The waits of 1.2 s let the video before end, which
  // takes about 0.6 s, so that no press falls into it.
  const auto run = Run({"ShopButton",
                        "ColorPaletteTabButton",
                        "ColorPaletteCell1",
                        {"ColorPaletteCell1", 1.2},
                        {"ColorPaletteCell1", 1.2}},
                       480, prices);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const json prefs = Prefs();
  EXPECT_EQ(prefs["Color_Palette_Item_1_RW_Counter"], 3);
  EXPECT_EQ(prefs["Color_Palette_Item_1_Unlocked"], 1);
  EXPECT_EQ(prefs["Color_Palette_Index"], 1);
  EXPECT_EQ(Count("palettes_rw_started"), 3);
  EXPECT_EQ(Count("palettes_rw_completed"), 3);
  // Three videos but a single unlock: the first two only raise the counter, and the third both
  // unlocks the palette and chooses it.
  EXPECT_EQ(Count("palette_unlocked"), 1);
  EXPECT_EQ(Event("palette_unlocked")["params"]["item_index"], 1);
  const Screen shop(run.stdoutText);
  EXPECT_EQ(shop.Text(kVideoPalettes + "ColorPaletteCell1/Info"), "SELECTED");
  EXPECT_EQ(shop.Picture(kVideoPalettes + "ColorPaletteCell1"), "ShopCellSelected");
  EXPECT_EQ(shop.Text(kMoneyPalettes + "ColorPaletteCell0/Info"), "SELECT");
}

TEST_F(ShopRunTest, APaletteIsBoughtWithTheWholePriceAndAtLeastOneCoin) {
  // Threshold 0: every price is money, 0 included. 750 coins: 1500 is out of reach, 750 is
  // bought and leaves nothing, and then not even the palette that costs 0 can be had.
  PlantSave({{"coin", 750}});
  // The order of the presses matters. Cell 3 at 1500 is refused with 750 coins, cell 2 at 750
  // takes them all, and cell 1 at 0 is then refused because no coin is left.
  const auto run = Run({"ShopButton", "ColorPaletteTabButton", "ColorPaletteCell3",
                        "ColorPaletteCell2", "ColorPaletteCell1"},
                       220,
                       {{"color_palette_price_array", "-1*0*750*1500*3*4*3000*5000"},
                        {"color_palette_price_threshold", 0}});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Save()["coin"], 0);
  const json prefs = Prefs();
  EXPECT_EQ(prefs["Color_Palette_Index"], 2);
  EXPECT_EQ(prefs["Color_Palette_Item_2_Unlocked"], 1);
  // A palette that was never bought may have no entry at all, so a missing key is read as 0.
  EXPECT_EQ(prefs.value("Color_Palette_Item_1_Unlocked", 0), 0);
  EXPECT_EQ(prefs.value("Color_Palette_Item_3_Unlocked", 0), 0);
  EXPECT_EQ(Count("palettes_purchased"), 1);
  EXPECT_EQ(Event("palettes_purchased")["params"]["item_index"], 2);
  const Screen shop(run.stdoutText);
  EXPECT_EQ(shop.Text(kMoneyPalettes + "ColorPaletteCell2/Info"), "SELECTED");
  EXPECT_EQ(shop.Text(kMoneyPalettes + "ColorPaletteCell1/MoneyPanel/Text"), "0");
  EXPECT_EQ(shop.Text("Hud/MoneyPanel/Text"), "0 $") << "the heads-up money follows at once";
  EXPECT_EQ(shop.Text("NewShopCanvas/TopBar/Money/Text"), "0 $");
}

// Plants two faults at once: a price list whose third entry is no number, and a chosen palette 99
// that does not exist. Each must be named on stderr, while the 900 coins stay untouched.
TEST_F(ShopRunTest, BadPalettePricesAndABadStoredPaletteFallBackWithoutCostingTheRecord) {
  PlantSave({{"coin", 900}});
  PlantPrefs({{"Color_Palette_Index", 99}, {"Color_Palette_Item_3_Unlocked", 0}});
  const auto run = Run({"ShopButton", "ColorPaletteTabButton"}, 150,
                       {{"color_palette_price_array", "-1*2*abc"}});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_NE(run.stderrText.find("color_palette_price_array"), std::string::npos) << run.stderrText;
  EXPECT_NE(run.stderrText.find("Color_Palette_Index 99"), std::string::npos) << run.stderrText;
  const Screen shop(run.stdoutText);
  // The unknown index falls back to palette 0, and the preference is corrected to match, as the
  // last check shows.
  EXPECT_EQ(shop.Text(kMoneyPalettes + "ColorPaletteCell0/Info"), "SELECTED");
  EXPECT_EQ(shop.Text(kMoneyPalettes + "ColorPaletteCell2/MoneyPanel/Text"), "750")
      << "the tuning asset's prices stay";
  EXPECT_EQ(Save()["coin"], 900);
  EXPECT_EQ(Prefs()["Color_Palette_Index"], 0) << "the shop stores the palette it shows";
}

// ---- the palette popup -------------------------------------------------------------------

// Level 1 is played; loading level 2 queues the popup (from level 2, every level, 3 times).
const json kPopupFromLevelTwo = {{"palettes_popup_start", 2},
                                 {"palettes_popup_freq", -1},
                                 {"color_palette_popup_show_count", 3}};

// Plays level 1 to its end, which is why it needs 1900 frames. PopupButton is the last line of the
// script and waits until the popup shows over level 2.
TEST_F(ShopRunTest, ThePopupComesWithTheNextLevelAndItsButtonOpensTheShopOnThePaletteTab) {
  const auto run = Run({"StartButton", "BusinessPassedButton", "NextButton", "PopupButton"}, 1900,
                       kPopupFromLevelTwo);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Save()["levelNumber"], 2);
  // The counter goes up by one for the popup seen; the next test relies on it to hold the popup
  // back.
  EXPECT_EQ(Prefs()["Popup_Show_0"], 1);
  const json seen = Event("popup_seen");
  EXPECT_EQ(seen["level"], 2);
  EXPECT_EQ(seen["params"]["popup_type"], "color_palette_popup");
  const json accepted = Event("popup_accepted");
  EXPECT_EQ(accepted["level"], 2);
  EXPECT_EQ(accepted["params"]["popup_type"], "color_palette_popup");
  // The tab event comes although no tab was pressed: the popup's button opens the shop on the
  // palettes by itself.
  EXPECT_EQ(Event("tab_tapped")["params"]["tab_type"], "color_palette_tab");
  const Screen screen(run.stdoutText);
  EXPECT_TRUE(screen.Shows(kMoneyPalettes + "ColorPaletteCell0"));
  EXPECT_FALSE(screen.Shows("Popups/Fader/Panel/PopupButton")) << "the popup has closed";
}

// `name` becomes the test's suffix. `prefs` is planted before the run and also supplies the count
// expected after it.
struct HeldBackCase {
  const char* name;
  json prefs;
};

class PalettePopupHeldBackTest : public ShopRunTest,
                                 public testing::WithParamInterface<HeldBackCase> {};

// Same settings as the test above and the same presses up to the next level, so only the planted
// preferences can hold the popup back.
TEST_P(PalettePopupHeldBackTest, NoPopupWhileBlockedOrOnceShownItsCount) {
  PlantPrefs(GetParam().prefs);
  const auto run =
      Run({"StartButton", "BusinessPassedButton", "NextButton"}, 1800, kPopupFromLevelTwo);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(Save()["levelNumber"], 2) << "the run reached the next level";
  const Screen screen(run.stdoutText);
  EXPECT_FALSE(screen.Shows("Popups/Fader"));
  // The start button must be pressable, which shows that level 2 is ready and that nothing lies
  // over its menu.
  EXPECT_TRUE(screen.Interactable("PreLevelMenu/StartButton"));
  // A popup held back must not count as shown: the blocked case stays at 0 and the other at its
  // planted 3.
  EXPECT_EQ(Prefs().value("Popup_Show_0", 0), GetParam().prefs.value("Popup_Show_0", 0));
  EXPECT_EQ(Count("popup_seen"), 0);
}

// The second case plants 3, the very number in color_palette_popup_show_count, so it also checks
// that reaching the count is enough and passing it is not needed.
INSTANTIATE_TEST_SUITE_P(Rules, PalettePopupHeldBackTest,
                         testing::Values(HeldBackCase{"Blocked", {{"Popup_System_Blocked", 1}}},
                                         HeldBackCase{"CountReached", {{"Popup_Show_0", 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
