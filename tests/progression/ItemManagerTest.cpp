// The items on a level: a new record's starting items, the offer bars by level and mode,
// claims kept in the save file, the wick of a pickup, and damaged records.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "candles/CandleAssets.h"
#include "candles/CandleFactory.h"
#include "candles/CandleManager.h"
#include "candles/CollectableCandle.h"
#include "candles/GlitterDropper.h"
#include "core/GameSettings.h"
#include "liveops/CustomEventManager.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshFilter.h"
#include "progression/ItemManager.h"
#include "support/TempDataDirectory.h"

namespace {

using Enums::ItemTypes;
using Items::CandleTypes;

// Runs the item manager against a real save file in a temporary directory and checks three things
// together: the unlock flags in the settings, the record in memory and on disk, and what the
// candles and the glitter show. A test first adjusts the settings, then calls Load, which plants
// the save file, builds the managers and three candles, runs a frame and lets InitItems dress the
// level. Claims and pickups follow. The claim tests also read the file back, because a choice has
// to survive the level, while a picked-up wick must not.
constexpr const char* kSaveFile = "Saves/app_data.dat";

// The tests refer to these items by place: candle 0 is the pillar, 1 the star and 2 the shell,
// which belongs to the summer mode. Any index outside these short lists stands for an item that
// does not exist.
GameSettings ItemSettings() {
  GameSettings s;
  auto candle = [](CandleTypes mode, const char* mesh, int limit) {
    Items::CandleItem item;
    item.candleType = mode;
    item.candleMesh = mesh;
    item.levelLimit = limit;
    return item;
  };
  s.candleItems = {candle(CandleTypes::CORE_LOOP, "candle_pillar", 0),
                   candle(CandleTypes::CORE_LOOP, "candle_star", 5),
                   candle(CandleTypes::SUMMER_MODE, "candle_shell", 5)};
  s.glitterItems.resize(2);
  s.glitterItems[0].glitterSprite = "glitter_gold";
  s.glitterItems[1].glitterSprite = "glitter_rainbow";
  s.ribbonItems.resize(2);
  s.ribbonItems[0].ribbonMesh = "ribbon_plain";
  s.ribbonItems[1].ribbonMesh = "ribbon_bow";
  // The classic wick is index 1, the braided 2 and the wooden 3; index 0 is the plain wick.
  s.wickMeshes = {"", "wick_classic", "wick_braided", "wick_wooden"};
  return s;
}

// Both levels belong to the offer: a row from 1 to 5 fills over five levels.
ItemOffer Row(ItemTypes type, int index, int start, int end) {
  ItemOffer row;
  row.unlockType = type;
  row.unlockIndex = index;
  row.startLevel = start;
  row.endLevel = end;
  return row;
}

class ItemManagerTest : public testing::Test {
 protected:
  ItemManagerTest() { engine::PlayerPrefs::ResetForTests(); }
  ~ItemManagerTest() override { engine::PlayerPrefs::ResetForTests(); }

  /// The level's objects on a record planted as `saveFile` (none: a new player).
  void Load(const std::string& saveFile = "") {
    // Written before the persistent root exists, so the record is already on disk when the save
    // system loads.
    if (!saveFile.empty()) testsupport::WriteText(data.Path() / kSaveFile, saveFile);
    root = &world.CreateGameObject("PersistentManagerRoot").AddComponent<PersistentManagerRoot>();
    engine::GameObject& managers = world.CreateGameObject("Managers");
    CandleManager& types = managers.AddComponent<CandleManager>();
    types._candleDataArray = CandleAssets::DefaultCandleData();
    modes = &managers.AddComponent<CustomEventManager>();
    items = &managers.AddComponent<ItemManager>();
    // The manager works on the fixture's own settings, so the unlock flags it sets can be read
    // there, and offers must be in the table before Load.
    items->gameSettings = &settings;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& object = world.CreateGameObject("candle" + std::to_string(i));
      object.transform().SetPosition({0, 0, 4.0f * float(i)});
      // Built with a mesh that is in none of the item lists, so a candle showing a listed one was
      // changed by the item manager.
      candles.push_back(
          &CandleFactory::Build(object, CandleAssets::DefaultCandleData().front(), "candle_heart"));
    }
    glitter = &world.CreateGameObject("GlitterShower").AddComponent<GlitterDropper>();
    world.Step(1.0f / 60);
    items->InitItems();
  }

  // A reference to the live record: a test that compares before and after has to take a copy.
  SaveData& Record() { return root->GetSaveSystem().Data(); }
  // Reads from disk, so it shows what was really saved and not just what is in memory.
  std::string SaveFile() { return testsupport::ReadText(data.Path() / kSaveFile); }

  bool AllCandlesShow(const std::string& mesh) const {
    for (const CollectableCandle* candle : candles) {
      if (candle->gameObject().GetComponent<engine::MeshFilter>()->SharedMesh() !=
          CandleAssets::CandleMesh(mesh))
        return false;
    }
    return true;
  }
  /// The wick index every candle shows, 0 for the plain one; -1 when they differ.
  int WickShown() const {
    // -2 means that no candle has been looked at yet; it is kept apart from -1, which reports a
    // disagreement.
    int shown = -2;
    for (const CollectableCandle* candle : candles) {
      int own = 0;
      // Starts at 1 because index 0 is the plain wick: a candle with no other wick switched on
      // counts as 0.
      for (size_t i = 1; i < candle->wickObjects.size(); ++i) {
        if (candle->wickObjects[i] && candle->wickObjects[i]->ActiveSelf()) own = int(i);
      }
      if (shown != -2 && own != shown) return -1;
      shown = own;
    }
    return shown;
  }

  testsupport::TempDataDirectory data;
  engine::World world;
  GameSettings settings = ItemSettings();
  PersistentManagerRoot* root = nullptr;
  CustomEventManager* modes = nullptr;
  ItemManager* items = nullptr;
  std::vector<CollectableCandle*> candles;
  GlitterDropper* glitter = nullptr;
};

// No save file is planted, so the ownership checked here comes from the starting items alone.
TEST_F(ItemManagerTest, ANewRecordOwnsAndShowsItemZeroOfEachListAndNoWick) {
  Load();
  EXPECT_TRUE(settings.candleItems[0].unlocked);
  EXPECT_TRUE(settings.glitterItems[0].unlocked);
  EXPECT_TRUE(settings.ribbonItems[0].unlocked);
  EXPECT_FALSE(settings.candleItems[1].unlocked);
  EXPECT_FALSE(settings.candleItems[2].unlocked);
  EXPECT_FALSE(settings.glitterItems[1].unlocked);
  EXPECT_FALSE(settings.ribbonItems[1].unlocked);
  EXPECT_EQ(items->GetCurrentCandleIndex(), 0);
  EXPECT_EQ(items->GetCurrentGlitterIndex(), 0);
  EXPECT_TRUE(AllCandlesShow("candle_pillar"));
  EXPECT_EQ(WickShown(), 0);
  EXPECT_EQ(glitter->candleTexture, CandleAssets::GlitterTexture("glitter_gold"));
  EXPECT_EQ(candles[0]->cylinderRibbon->GetComponent<engine::MeshFilter>()->SharedMesh(),
            CandleAssets::RibbonMesh("ribbon_plain"));
}

struct FillCase {
  int level;
  bool found;
  float lastFill, fill;
};

TEST_F(ItemManagerTest, OfferBarsFillOverTheirLevelsAndEndAfterTheLastRow) {
  settings.itemOfferTable = {Row(ItemTypes::CandleMesh, 1, 1, 5), Row(ItemTypes::Glitter, 1, 1, 5),
                             Row(ItemTypes::CandleMesh, 1, 8, 10)};
  Load();
  // Fill is (level - start + 1) / (end - start + 1), and the last fill is the same for the level
  // before, held at 0 or above. Level 3 in 1 to 5 gives 3/5 after 2/5. Level 6 already finds the
  // row from 8 to 10, which has not begun: (6 - 8 + 1) / 3 = -1/3. Level 11 is past the last row.
  const FillCase cases[] = {
      {3, true, 0.4f, 0.6f},      {5, true, 0.8f, 1.0f},   {1, true, 0.0f, 0.2f},
      {6, true, 0.0f, -1.0f / 3}, {10, true, 2.0f / 3, 1}, {11, false, -7, -7},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.level);
    // A value that no offer produces here, so the case without an offer shows that the outputs
    // were not written.
    float fill = -7, lastFill = -7;
    std::optional<ItemOffer> offer = items->GetCurrentCandleOffer(c.level, fill, lastFill);
    ASSERT_EQ(offer.has_value(), c.found);
    EXPECT_NEAR(fill, c.fill, 1e-6);
    EXPECT_NEAR(lastFill, c.lastFill, 1e-6);
  }
  float fill = 0;
  ASSERT_TRUE(items->GetCurrentGlitterOffer(3, fill));
  EXPECT_NEAR(fill, 0.6f, 1e-6);
  fill = -7;
  EXPECT_FALSE(items->GetCurrentGlitterOffer(6, fill));
  EXPECT_EQ(fill, -7) << "no offer leaves the output alone";
  // This lookup wants the exact end level: 5 finds a row and 4 finds none, although 4 lies inside
  // the range. Two rows end at 5, and the first in the table wins.
  ASSERT_TRUE(items->GetCurrentOffer(5));
  EXPECT_EQ(items->GetCurrentOffer(5)->unlockType, ItemTypes::CandleMesh);
  EXPECT_FALSE(items->GetCurrentOffer(4));
}

TEST_F(ItemManagerTest, CandleRowsOfTheOtherModeArePassedOverByEveryLookup) {
  // Both rows cover the same levels and the summer one comes first, so the core mode has to pass
  // over it to reach candle 1.
  settings.itemOfferTable = {Row(ItemTypes::CandleMesh, 2, 1, 5),
                             Row(ItemTypes::CandleMesh, 1, 1, 5)};
  Load();
  struct Case {
    CandleTypes mode;
    int candle;
  };
  for (const Case c : {Case{CandleTypes::CORE_LOOP, 1}, Case{CandleTypes::SUMMER_MODE, 2}}) {
    SCOPED_TRACE(Items::Name(c.mode));
    modes->currentCandleMode = c.mode;
    float fill = 0, lastFill = 0;
    ASSERT_TRUE(items->GetCurrentCandleOffer(3, fill, lastFill));
    EXPECT_EQ(items->GetCurrentCandleOffer(3, fill, lastFill)->unlockIndex, c.candle);
    ASSERT_TRUE(items->GetCurrentOffer(5));
    EXPECT_EQ(items->GetCurrentOffer(5)->unlockIndex, c.candle);
    items->ClaimItemByOfferEndLevel(5);
    EXPECT_EQ(items->GetCurrentCandleIndex(), c.candle);
    // The choice is also stored under the mode's name, as in CORE_LOOP_candle, so each mode keeps
    // its own candle.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Items::Name(c.mode) + "_candle", -1), c.candle);
  }
}

TEST_F(ItemManagerTest, ClaimingTheSameItemTwiceAppendsItTwiceAndChangesNothingElse) {
  Load();
  const ItemOffer star = Row(ItemTypes::CandleMesh, 1, 1, 5);
  items->ClaimOffer(star);
  EXPECT_TRUE(settings.candleItems[1].unlocked);
  EXPECT_TRUE(AllCandlesShow("candle_star"));
  // Copied, because the second claim changes the live record.
  SaveData once = Record();
  items->ClaimOffer(star);
  SaveData twice = Record();
  // The 0 is the starting item, and each claim of the star added a 1.
  EXPECT_EQ(twice.candleUpgradesPurchased, (std::vector<int>{0, 1, 1}));
  // With the extra entry taken off, comparing whole records shows that no other field moved.
  twice.candleUpgradesPurchased.pop_back();
  EXPECT_EQ(twice, once);
  EXPECT_NE(SaveFile().find("\"candleUpgradesPurchased\":[0,1,1]"), std::string::npos);
  EXPECT_NE(SaveFile().find("\"chosenCandleIndex\":1"), std::string::npos);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CORE_LOOP_candle", -1), 1);

  items->ClaimOffer(Row(ItemTypes::Glitter, 1, 1, 5));
  items->ClaimOffer(Row(ItemTypes::Ribbon, 1, 1, 5));
  EXPECT_EQ(Record().glitterUpgradesPurchased, (std::vector<int>{0, 1}));
  EXPECT_EQ(Record().chosenRibbonIndex, 1);
  EXPECT_EQ(glitter->candleTexture, CandleAssets::GlitterTexture("glitter_rainbow"));
  // The last candle is checked here and the first one in the new record test, so a change that
  // stops early is noticed.
  EXPECT_EQ(candles[2]->cylinderRibbon->GetComponent<engine::MeshFilter>()->SharedMesh(),
            CandleAssets::RibbonMesh("ribbon_bow"));
}

TEST_F(ItemManagerTest, APickedUpWickShowsForTheLevelAndTheSavedOneReturnsOnTheNextLoad) {
  // The record names a wick and nothing else; the other fields are left to their defaults.
  Load(R"({"chosenWickIndex": 1})");
  EXPECT_EQ(WickShown(), 1);
  items->SetCurrentWick(2);
  EXPECT_EQ(WickShown(), 2);
  EXPECT_EQ(Record().chosenWickIndex, 1) << "a pickup saves nothing";
  items->InitItems();  // the next level load
  EXPECT_EQ(WickShown(), 1);
  // Index 0 takes the saved wick off again and leaves the plain one.
  items->SetCurrentWick(0);
  EXPECT_EQ(WickShown(), 0);
}

TEST_F(ItemManagerTest, AReshapedCandleKeepsItsShapeWhenAWickRefreshesTheLevel) {
  Load();
  // Done after Load, because InitItems sets the meshes of the whole level.
  candles[1]->SetMesh(CandleAssets::CandleMesh("candle_twisted"));  // a mould door
  // Changing the wick refreshes the scene items. Candle 1 must keep the shape it was given, while
  // candle 0 still shows the chosen mesh.
  items->SetCurrentWick(3);
  EXPECT_EQ(candles[1]->gameObject().GetComponent<engine::MeshFilter>()->SharedMesh(),
            CandleAssets::CandleMesh("candle_twisted"));
  EXPECT_EQ(candles[0]->gameObject().GetComponent<engine::MeshFilter>()->SharedMesh(),
            CandleAssets::CandleMesh("candle_pillar"));
}

TEST_F(ItemManagerTest, ARecordNamingMissingItemsShowsItemZeroAndKeepsItsValues) {
  engine::LogCapture log;
  // There are three candles, two glitters and four wick places, so 9, -3 and 12 all miss their
  // lists, one of them below zero.
  Load(R"({"chosenCandleIndex": 9, "candleUpgradesPurchased": [0, 9], "chosenGlitterIndex": -3,
           "chosenWickIndex": 12})");
  const size_t warnings = log.Count(engine::LogLevel::Warning);
  EXPECT_GT(warnings, 0u);
  EXPECT_TRUE(AllCandlesShow("candle_pillar"));
  EXPECT_EQ(WickShown(), 0);
  EXPECT_EQ(glitter->candleTexture, CandleAssets::GlitterTexture("glitter_gold"));
  EXPECT_TRUE(settings.candleItems[0].unlocked);
  // The same bad values are met a second time, and the warning count must stay where it was after
  // loading.
  items->RefreshSceneItems();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings) << "each bad value is told once";
  // A save for something else writes the damaged values back as they were.
  items->SetCurrentRibbon(1);
  // Saving the ribbon writes the whole record. The indices must come back as 9, -3 and 12, not as
  // the item 0 that was shown in their place.
  const std::string file = SaveFile();
  EXPECT_NE(file.find("\"chosenCandleIndex\":9"), std::string::npos) << file;
  EXPECT_NE(file.find("\"candleUpgradesPurchased\":[0,9]"), std::string::npos) << file;
  EXPECT_NE(file.find("\"chosenGlitterIndex\":-3"), std::string::npos) << file;
  EXPECT_NE(file.find("\"chosenWickIndex\":12"), std::string::npos) << file;
}

TEST_F(ItemManagerTest, OfferRowsNamingMissingItemsArePassedOverAndClaimNothing) {
  // Candle 7 and glitter 4 do not exist. The good candle row comes after the bad one and covers
  // the same levels, so the lookup has to go on past the first match by level.
  settings.itemOfferTable = {Row(ItemTypes::CandleMesh, 7, 1, 5), Row(ItemTypes::Glitter, 4, 1, 5),
                             Row(ItemTypes::CandleMesh, 1, 1, 5), Row(ItemTypes::Ribbon, 1, 6, 6)};
  engine::LogCapture log;
  Load();
  float fill = 0, lastFill = 0;
  ASSERT_TRUE(items->GetCurrentCandleOffer(3, fill, lastFill));
  EXPECT_EQ(items->GetCurrentCandleOffer(3, fill, lastFill)->unlockIndex, 1);
  const SaveData before = Record();
  // Row 1 is the glitter that does not exist: claiming it must leave the record equal to the copy
  // and log a warning.
  items->ClaimOffer(settings.itemOfferTable[1]);
  EXPECT_EQ(Record(), before);
  EXPECT_TRUE(log.Contains("does not exist", engine::LogLevel::Warning));
}

}  // namespace
