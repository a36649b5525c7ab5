// The palettes' price list and what it makes of the shop's palette cells: free, video or
// money palettes sorted into their grids, and a stored choice that names no palette the
// player owns falling back to palette 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/PalettePrices.h"
#include "core/PopupData.h"
#include "flow/GameBoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "progression/ColorPaletteItem.h"
#include "progression/ColorPaletteManager.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::PlayerPrefs;

// Checks palette prices from the text of the price list through to the shop cells and the shipped
// tuning files. The parser is tested alone first, on accepted and refused texts and on the
// threshold that parts video prices from money prices. The fixture then builds a manager with four
// palettes and four cells by hand, and the tests look at which grid a cell ended in, what it shows
// and which palette was loaded. Stored counters and choices have to be written before the manager
// is built, since it reads them as it starts. The last test loads the real files and holds them to
// the same rules.
TEST(PalettePricesTest, OneWholeNumberAPaletteBetweenAsterisks) {
  struct Case {
    const char* text;
    std::vector<int> prices;  // empty: refused
  };
  // Spaces around a number are allowed, but an empty place is refused, also after a trailing
  // asterisk. -1 is the one negative price accepted, and 2147483648 is one more than a 32-bit int
  // can hold.
  const Case cases[] = {
      {"-1*2*750", {-1, 2, 750}},
      {" -1 * 3 *0", {-1, 3, 0}},
      {"5", {5}},
      {"", {}},
      {"-1**3", {}},
      {"-1*3*", {}},
      {"-1*3.5", {}},
      {"-1*1e3", {}},
      {"-1*-2", {}},
      {"-1*2147483648", {}},
      {"-1*three", {}},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto prices = PalettePrices::Parse(c.text, &why);
    // A refusal becomes an empty list here, which no accepted text gives, so one table column
    // serves both outcomes.
    EXPECT_EQ(prices.value_or(std::vector<int>{}), c.prices) << '"' << c.text << '"';
    // The reason must be filled in exactly when the text is refused.
    EXPECT_EQ(why.empty(), !c.prices.empty()) << '"' << c.text << "\": " << why;
  }
  std::string why;
  EXPECT_FALSE(PalettePrices::ParseFor("-1*2", 3, &why));
  // The message has to say how many prices were found and how many were needed.
  EXPECT_NE(why.find("2 of 3"), std::string::npos) << why;
  EXPECT_TRUE(PalettePrices::ParseFor("-1*2*3*4", 3, &why)) << "more prices than palettes do";

  // A video price lies from 0 up to, but not including, the threshold: 3 is one under 10, while 10
  // itself costs money, and a threshold of 0 leaves no video prices.
  EXPECT_FALSE(PalettePrices::IsVideoPrice(-1, 10)) << "free sits among the money palettes";
  EXPECT_TRUE(PalettePrices::IsVideoPrice(3, 10));
  EXPECT_FALSE(PalettePrices::IsVideoPrice(10, 10));
  EXPECT_TRUE(PalettePrices::IsVideoPrice(3, 100));
  EXPECT_FALSE(PalettePrices::IsVideoPrice(0, 0));
}

class ColorPaletteCellsTest : public testing::Test {
 protected:
  // Preferences are reached through static calls and not through the test's world, so they are
  // cleared on both sides of a test; a leftover unlock or choice would change what the cells show.
  ColorPaletteCellsTest() { PlayerPrefs::ResetForTests(); }
  ~ColorPaletteCellsTest() override { PlayerPrefs::ResetForTests(); }

  engine::GameObject& Node(const char* name, engine::GameObject* parent = nullptr) {
    return world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }
  // Wires up by hand the labels and panels that the item refers to. The cell starts without a
  // parent, so the grid it is found in later is the manager's choice.
  ColorPaletteItem& Cell(int id) {
    engine::GameObject& cell = Node(("Cell" + std::to_string(id)).c_str());
    ColorPaletteItem& item = cell.AddComponent<ColorPaletteItem>();
    item._infoText = Node("Info", &cell).AddComponent<engine::Text>("SELECT");
    item._moneyPanel = Node("Money", &cell);
    item._moneyText = Node("Price", &*item._moneyPanel).AddComponent<engine::Text>();
    item._rwPanel = Node("Video", &cell);
    item._rwText = Node("Count", &*item._rwPanel).AddComponent<engine::Text>();
    return item;
  }
  /// A palette manager over four palettes priced by the price list, started.
  ColorPaletteManager& Manager(const std::string& prices, int threshold) {
    settings.colorPalettePriceArray = prices;
    settings.colorPaletteItemPriceThreshold = threshold;
    settings.colorPalettesEnabled = true;
    engine::GameObject& object = Node("Palettes");
    object.SetActive(false);  // wakes with its fields set, as in a scene
    ColorPaletteManager& manager = object.AddComponent<ColorPaletteManager>();
    for (int id = 0; id < 4; ++id) {
      PaletteData palette;
      palette.colorPaletteID = id;
      palette.candlePaletteColors = {{0.1f * float(id), 0, 0, 1}};
      palette.candleDropperPaletteColors = palette.candlePaletteColors;
      // 900 appears in none of the price lists used here, so finding it in a cell proves that the
      // list was not applied.
      palette.shopPriceValue = id == 0 ? -1 : 900;  // the authored prices
      manager._colorPaletteDataArray.push_back(palette);
      // Cells and palettes are added in the same order, so one index finds both.
      manager._colorPaletteItems.emplace_back(Cell(id));
    }
    // The order matters: place 0 takes free and money palettes, place 1 the video ones.
    manager._colorPaletteLayouts = {Node("MoneyGrid").transform(), Node("VideoGrid").transform()};
    manager._gameSettings = &settings;
    object.SetActive(true);
    world.Step(0.02f);  // its start sets the cells up
    return manager;
  }
  // The name of the grid the cell was put in, or an empty string while it has no parent.
  static std::string Grid(const ColorPaletteItem& cell) {
    return cell.transform().Parent() ? cell.transform().Parent()->gameObject().Name() : "";
  }

  // Declared before the world, so the directory is made first and removed after the world is gone.
  testsupport::TempDataDirectory dir;
  engine::World world;
  GameSettings settings;
};

TEST_F(ColorPaletteCellsTest, ThePriceListSortsTheCellsIntoFreeVideoAndMoneyPalettes) {
  // One video of the three is already watched; this is stored before the cells start, so the label
  // reads 1/3 from the beginning.
  PlayerPrefs::SetInt(ColorPaletteItem::CounterKey(1), 1);
  // With a threshold of 100, palettes 0 and 2 are free, 3 means three videos and 750 means money.
  ColorPaletteManager& manager = Manager("-1*3*-1*750", 100);
  const auto cell = [&](int id) -> ColorPaletteItem& {
    return *manager._colorPaletteItems[size_t(id)];
  };

  EXPECT_EQ(Grid(cell(1)), "VideoGrid");
  EXPECT_TRUE(cell(1)._rwPanel->ActiveSelf());
  EXPECT_EQ(cell(1)._rwText->text(), "1/3");
  EXPECT_FALSE(cell(1)._infoText->gameObject().ActiveSelf());
  EXPECT_EQ(cell(1).IsItemUnlocked(), 0);

  for (int free : {0, 2}) {
    EXPECT_EQ(Grid(cell(free)), "MoneyGrid") << free;
    EXPECT_EQ(cell(free).IsItemUnlocked(), 1) << free;
    EXPECT_TRUE(cell(free)._infoText->gameObject().ActiveSelf()) << free;
    EXPECT_FALSE(cell(free)._moneyPanel->ActiveSelf()) << free;
    // A free palette is also written down as unlocked, so the stored key agrees with the cell.
    EXPECT_EQ(PlayerPrefs::GetInt(ColorPaletteItem::UnlockKey(free)), 1) << free;
  }
  EXPECT_EQ(Grid(cell(3)), "MoneyGrid");
  EXPECT_TRUE(cell(3)._moneyPanel->ActiveSelf());
  EXPECT_EQ(cell(3)._moneyText->text(), "750");
}

TEST_F(ColorPaletteCellsTest, AListThatCannotPriceEveryPaletteLeavesTheirOwnPrices) {
  engine::LogCapture log;
  ColorPaletteManager& manager = Manager("-1*3", 10);
  EXPECT_TRUE(log.Contains("2 of 4", engine::LogLevel::Warning));
  // Palette 0 is skipped because its own price is -1. Palette 1 matters most: the short list does
  // name a price for it, 3, and that must not be applied in part.
  for (int id = 1; id < 4; ++id) {
    EXPECT_EQ(manager._colorPaletteDataArray[size_t(id)].shopPriceValue, 900) << id;
    EXPECT_EQ(manager._colorPaletteItems[size_t(id)]->_moneyText->text(), "900") << id;
  }
}

TEST_F(ColorPaletteCellsTest, AStoredChoiceThePlayerDoesNotOwnGivesPaletteZero) {
  struct Case {
    int stored;
    int loaded;
    bool logged;
  };
  // Palette 2 is free; palette 3 costs money and is not bought.
  for (const Case c : {Case{2, 2, false}, Case{99, 0, true}, Case{-1, 0, true}, Case{3, 0, true}}) {
    PlayerPrefs::SetInt(ColorPaletteManager::kIndexKey, c.stored);
    engine::LogCapture log;
    ColorPaletteManager& manager = Manager("-1*3*-1*750", 10);
    // The index and the copy of the palette's data are checked separately, because a fallback has
    // to change both.
    EXPECT_EQ(manager._currentColorPaletteIndex, c.loaded) << c.stored;
    EXPECT_EQ(manager._currentColorPalette.colorPaletteID, c.loaded) << c.stored;
    EXPECT_EQ(log.Contains("Color_Palette_Index", engine::LogLevel::Warning), c.logged) << c.stored;
    // Clears the manager away before the next stored value is tried. The old cells and grids are
    // objects of their own and stay in the world; the next pass builds new ones.
    world.Destroy(manager.gameObject());
    world.Step(0.02f);
  }
}

TEST(ShippedPalettesTest, EightOrMorePalettesByPlaceWithAFreeFirstAndBothKindsOfPrice) {
  // Capturing starts before the files are read, so warnings given while loading are counted.
  engine::LogCapture log;
  const auto tuning = GameBoot::DefaultAssetDir() / "tuning";
  const std::vector<PaletteData> palettes = PaletteData::LoadFromFile(tuning / "palettes.json");
  const GameSettings s = GameSettings::LoadFromFile(tuning / "game_settings.json");
  // Stops the test here if the list is short, because later lines index it.
  ASSERT_GE(palettes.size(), 8u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "IDs are the places, every key known";
  std::string why;
  const auto prices = PalettePrices::ParseFor(s.colorPalettePriceArray, palettes.size(), &why);
  ASSERT_TRUE(prices) << why;
  EXPECT_EQ((*prices)[0], -1) << "the shop selects palette 0 before any choice";
  int videos = 0, money = 0;
  for (size_t i = 0; i < palettes.size(); ++i) {
    const PaletteData& p = palettes[i];
    EXPECT_EQ(p.candlePaletteColors.size(), 8u) << i << ": a colour for every pool slot";
    EXPECT_EQ(p.candleDropperPaletteColors.size(), p.candlePaletteColors.size()) << i;
    // The price in the palette file is what the shop uses when the price list is refused, so the
    // two must not drift apart.
    EXPECT_EQ(p.shopPriceValue, (*prices)[i]) << i << ": the fallback price agrees";
    // Palette 0 is left out, as its price of -1 is checked above and would otherwise count as
    // money.
    if (i > 0)
      (PalettePrices::IsVideoPrice((*prices)[i], s.colorPaletteItemPriceThreshold) ? videos
                                                                                   : money)++;
  }
  EXPECT_GT(videos, 0);
  EXPECT_GT(money, 0);

  const PopupAssets popups = PopupAssets::LoadFromFile(tuning / "popups.json");
  // The popup is dereferenced at the end of the test, so a missing one has to stop it here.
  ASSERT_NE(popups.colorPalettePopup, nullptr);
  for (size_t i = 0; i < popups.popups.size(); ++i) {
    EXPECT_EQ(popups.popups[i]->popupID, static_cast<int>(i)) << "a popup is found by its place";
  }
  EXPECT_FALSE(popups.colorPalettePopup->popupButtonText.empty());
}

}  // namespace
