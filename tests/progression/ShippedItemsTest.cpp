// The shipped tuning asset's items, offers and upgrade tables: every name resolves, and
// the shop can unlock each offered item by its level limit, in its own mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "candles/CandleAssets.h"
#include "core/GameSettings.h"
#include "flow/GameBoot.h"
#include "liveops/CustomEventManager.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/ItemManager.h"
#include "support/TempDataDirectory.h"

namespace {

using Enums::ItemTypes;
using Items::CandleTypes;

// Each call reads the file again and returns its own copy, so a test may hand its settings to
// managers that change them without affecting the others.
GameSettings Shipped() {
  return GameSettings::LoadFromFile(GameBoot::DefaultAssetDir() / "tuning" / "game_settings.json");
}

TEST(ShippedItemsTest, EveryItemNamesAnAssetTheGameHas) {
  const GameSettings s = Shipped();
  // The lists must hold something first, or the loops below would pass without checking a single
  // item.
  ASSERT_FALSE(s.candleItems.empty());
  ASSERT_FALSE(s.glitterItems.empty());
  ASSERT_FALSE(s.ribbonItems.empty());
  const auto& shapes = CandleAssets::CandleMeshNames();
  for (const Items::CandleItem& candle : s.candleItems) {
    EXPECT_NE(std::find(shapes.begin(), shapes.end(), candle.candleMesh), shapes.end())
        << candle.candleMesh;
  }
  // Glitter showers put the chosen glitter on candles: each item must be a real glitter.
  for (const Items::GlitterItem& glitter : s.glitterItems) {
    EXPECT_NE(CandleAssets::GlitterTexture(glitter.glitterSprite), nullptr)
        << glitter.glitterSprite;
  }
  for (const Items::RibbonItem& ribbon : s.ribbonItems) {
    // An item that is not "ribbon_plain" must have a mesh different from the plain one. A lookup
    // that answered an unknown name with the plain ribbon would therefore be noticed, where a null
    // check would let it through.
    EXPECT_TRUE(ribbon.ribbonMesh == "ribbon_plain" ||
                CandleAssets::RibbonMesh(ribbon.ribbonMesh) !=
                    CandleAssets::RibbonMesh("ribbon_plain"))
        << ribbon.ribbonMesh;
  }
  ASSERT_FALSE(s.wickMeshes.empty());
  EXPECT_EQ(s.wickMeshes[0], "") << "wick 0 is no wick";
  for (size_t i = 1; i < s.wickMeshes.size(); ++i) {
    EXPECT_NE(CandleAssets::WickMesh(s.wickMeshes[i]), nullptr) << s.wickMeshes[i];
  }
}

TEST(ShippedItemsTest, EachOfferedItemIsUnlockedFromTheShopByItsLevelLimit) {
  testsupport::TempDataDirectory data;
  // Stored preferences outlive a single test, so they are reset here and again at the end;
  // otherwise an earlier choice could leak in, or this test's claims could leak out.
  engine::PlayerPrefs::ResetForTests();
  // Declared before the world, so it is destroyed after it: the item manager keeps a pointer to
  // these settings.
  GameSettings settings = Shipped();
  engine::World world;
  PersistentManagerRoot& root =
      world.CreateGameObject("PersistentManagerRoot").AddComponent<PersistentManagerRoot>();
  engine::GameObject& managers = world.CreateGameObject("Managers");
  CustomEventManager& modes = managers.AddComponent<CustomEventManager>();
  ItemManager& items = managers.AddComponent<ItemManager>();
  // The settings must be in place before InitItems, which gets no table of its own.
  items.gameSettings = &settings;
  items.InitItems();

  const auto& candles = settings.candleItems;
  const auto& glitters = settings.glitterItems;
  for (const ItemOffer& row : settings.itemOfferTable) {
    SCOPED_TRACE("offer ending at " + std::to_string(row.endLevel));
    EXPECT_LE(row.startLevel, row.endLevel);
    EXPECT_GT(row.unlockIndex, 0) << "item 0 is owned from the start";
    if (row.unlockType == ItemTypes::CandleMesh) {
      // The bound is asserted before indexing, so a bad row stops the test instead of reading past
      // the list.
      ASSERT_LT(size_t(row.unlockIndex), candles.size());
      // The claim below finds an item by its level limit, so an offer has to end at exactly that
      // level to unlock the item it advertises.
      EXPECT_EQ(candles[size_t(row.unlockIndex)].levelLimit, row.endLevel);
    } else if (row.unlockType == ItemTypes::Glitter) {
      ASSERT_LT(size_t(row.unlockIndex), glitters.size());
      EXPECT_EQ(glitters[size_t(row.unlockIndex)].levelLimit, row.endLevel);
    } else {
      ASSERT_LT(size_t(row.unlockIndex), settings.ribbonItems.size());
    }
  }

  // The shop passes the item's level limit; the claim must land on that very item.
  for (size_t i = 1; i < candles.size(); ++i) {
    SCOPED_TRACE("candle " + std::to_string(i));
    // The mode is set to the candle's own before each claim. If two candles of one mode shared a
    // level limit, the claim could not tell them apart, and one of the two would give the wrong
    // index here.
    modes.currentCandleMode = candles[i].candleType;
    items.ClaimItemByOfferEndLevel(candles[i].levelLimit);
    EXPECT_EQ(root.GetSaveSystem().Data().chosenCandleIndex, int(i));
  }
  // Glitters are claimed in both modes against the same save data, so the second round claims
  // items already taken in the first, and the chosen index must still follow each claim.
  for (CandleTypes mode : {CandleTypes::CORE_LOOP, CandleTypes::SUMMER_MODE}) {
    modes.currentCandleMode = mode;
    for (size_t i = 1; i < glitters.size(); ++i) {
      SCOPED_TRACE("glitter " + std::to_string(i) + " in " + Items::Name(mode));
      items.ClaimItemByOfferEndLevel(glitters[i].levelLimit);
      EXPECT_EQ(root.GetSaveSystem().Data().chosenGlitterIndex, int(i));
    }
  }
  engine::PlayerPrefs::ResetForTests();
}

TEST(ShippedItemsTest, UpgradeTablesClimbAndEndWithoutAPrice) {
  const GameSettings s = Shipped();
  for (const auto* table : {&s.longerStackTable, &s.bonusTable}) {
    ASSERT_GE(table->size(), 2u);
    EXPECT_EQ(table->back().cost, 0) << "the last row has no next step to pay for";
    for (size_t i = 1; i < table->size(); ++i) {
      EXPECT_GT((*table)[i].settingsValue, (*table)[i - 1].settingsValue) << i;
      // The last row is left out of the price check because its cost is 0. With costs 100, 200, 0
      // only 200 > 100 is compared, while the values must climb through all three rows.
      if (i + 1 < table->size()) {
        EXPECT_GT((*table)[i].cost, (*table)[i - 1].cost) << i;
      }
    }
  }
  EXPECT_EQ(s.longerStackTable.front().settingsValue, s.firstStackCount)
      << "a new player starts with the chain the file states";
  // UpgradeTest expects a starting row of 50 candles even for a count of a million, so a larger
  // value here would promise candles that never appear.
  EXPECT_LE(s.longerStackTable.back().settingsValue, 50);
}

}  // namespace
