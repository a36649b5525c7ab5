// Which template plays for a level number, and the generated level sequence.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>

#include "core/publisher/RemoteConfig.h"
#include "persistence/LevelLoader.h"
#include "persistence/SaveData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDataDirectory.h"

namespace {

// Checks how a level number becomes a template number: the templates in order first, then a
// sequence that comes from the remote configuration or a fallback. It also covers the generator of
// such sequences, the played-level counters and the rule for the palette popup. Preferences and
// remote configuration are shared by the whole process, so the fixture resets both before and
// after a test. The save record is shared with the loader: a test writes levelNumber into it and
// reads the chosen template back.
class LevelLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::ResetForTests();
    RemoteConfig::GetInstance().Clear();
  }
  void TearDown() override {
    RemoteConfig::GetInstance().Clear();
    engine::PlayerPrefs::ResetForTests();
  }

  // A loader with `templates` level templates, as the preload scene makes it.
  LevelLoader& MakeLoader(int templates) {
    // The loader is set up on a template and then instantiated, so the tests run on the copy,
    // whose template list has to come over from the original.
    engine::GameObject& prefab = world.CreateTemplate("Root");
    LevelLoader& authored = prefab.AddComponent<LevelLoader>();
    for (int i = 0; i < templates; ++i) {
      authored.levelPrefabs.emplace_back(world.CreateTemplate("Level" + std::to_string(i + 1)));
    }
    LevelLoader& loader = *world.Instantiate(prefab).GetComponent<LevelLoader>();
    loader.SetSaveData(record);
    return loader;
  }

  // Members are destroyed in reverse order, so being declared first keeps the directory in place
  // until the world is gone.
  testsupport::TempDataDirectory data;
  engine::World world;
  std::shared_ptr<SaveData> record = std::make_shared<SaveData>();
};

TEST_F(LevelLoaderTest, TemplatesInOrderThenTheSequenceWithoutItsLastElement) {
  std::vector<int> thousand(1000);
  // The values run from 3 to 40 and start over after 38 elements, so that element 40 is 3 + 2 = 5
  // and element 998 is 3 + 10 = 13.
  for (int i = 0; i < 1000; ++i) thousand[static_cast<size_t>(i)] = 3 + i % 38;
  struct Case {
    int templates;
    int level;
    bool useThousand;
    int expected;
  };
  // Past the templates the element is (level - 1) modulo 999, as the last of the 1000 is left out:
  // level 41 takes element 40, level 999 element 998, and level 1000 is back at element 0. In the
  // last case [1, 1] leaves one usable element, hence template 1.
  for (Case c : {Case{40, 40, true, 40},
                 {40, 41, true, thousand[40]},
                 {40, 1000, true, thousand[0]},
                 {40, 999, true, thousand[998]},
                 {1, 7, true, 1},
                 {5, 9, false, 1}}) {
    LevelLoader& loader = MakeLoader(c.templates);
    if (c.useThousand) {
      RemoteConfig::GetInstance().Set("new_level_sequence",
                                      nlohmann::json{{"levelSequence", thousand}}.dump());
    } else {
      RemoteConfig::GetInstance().Clear();  // no sequence anywhere: the construction [1, 1]
    }
    engine::LogCapture quiet;
    // The sequence has to be in place before CalculateLevel picks from it.
    loader.InitLevelSequence();
    record->levelNumber = c.level;
    loader.CalculateLevel();
    EXPECT_EQ(record->lastPlayedUniqueLevel, c.expected)
        << c.templates << " templates, level " << c.level;
    EXPECT_EQ(loader.levelNumberToLoad, c.expected);
  }
}

TEST_F(LevelLoaderTest, ABadRemoteSequenceFallsBackInsteadOfStrandingThePlayer) {
  LevelLoader& loader = MakeLoader(5);
  // In turn: JSON cut short, a template number 9 where there are only 5, and a single element, of
  // which nothing remains once the last is left out.
  for (const char* bad :
       {"{\"levelSequence\":[1,2", "{\"levelSequence\":[1,9,3]}", "{\"levelSequence\":[4]}"}) {
    RemoteConfig::GetInstance().Set("new_level_sequence", bad);
    engine::LogCapture log;
    loader.InitLevelSequence();
    EXPECT_TRUE(log.Contains("new_level_sequence", engine::LogLevel::Warning)) << bad;
    EXPECT_EQ(loader.LevelNumbers(), (std::vector<int>{1, 1})) << bad;
  }
}

TEST_F(LevelLoaderTest, PlayedLevelCountersAtTheTopOfAnIntStartAgainInsteadOfWrapping) {
  LevelLoader& loader = MakeLoader(3);
  record->levelNumber = 4;
  engine::PlayerPrefs::SetInt("Level_Played_CORE_LOOP", INT_MAX);
  engine::PlayerPrefs::SetInt("Session_Played_Level_Count", INT_MAX);
  engine::LogCapture log;
  loader.LoadNextLevel();
  // Adding one to INT_MAX would overflow; both counters must come out small and positive after the
  // load.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level_Played_CORE_LOOP", 0), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Session_Played_Level_Count", 0), 2);
  EXPECT_TRUE(
      log.Contains("\"Level_Played_CORE_LOOP\" holds 2147483647", engine::LogLevel::Warning));
}

TEST_F(LevelLoaderTest, GeneratedSequenceKeepsTheAuthoredOrderThenNeverRepeats) {
  // A fixed seed makes a failure repeatable.
  engine::Random::Seed(7);
  std::vector<int> s = LevelLoader::GenerateLevelSequence(20);
  ASSERT_EQ(s.size(), 1000u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(s[static_cast<size_t>(i)], i + 1);
  // 55 passes of 18 templates from 3 to 20 each, cut at the 1000th element.
  for (size_t pass = 0; pass < 55; ++pass) {
    std::set<int> seen;
    // The last pass starts at 20 + 54 * 18 = 992 and has only 8 elements before the cut.
    for (size_t k = 0; k < 18 && 20 + pass * 18 + k < 1000; ++k) {
      int t = s[20 + pass * 18 + k];
      EXPECT_GE(t, 3);
      EXPECT_LE(t, 20);
      seen.insert(t);
    }
    // Only a complete pass must hold 18 different templates, so the shortened last one is left
    // out.
    if (20 + pass * 18 + 18 <= 1000) {
      EXPECT_EQ(seen.size(), 18u) << "pass " << pass;
    }
  }
  // Starting at 20 also covers the seam between the authored order and the first pass, besides the
  // seams between passes.
  for (size_t i = 20; i < s.size(); ++i) EXPECT_NE(s[i], s[i - 1]) << "at " << i;
}

TEST_F(LevelLoaderTest, ThreeTemplatesCannotAvoidRepeatsAndDoNotHang) {
  engine::LogCapture log;
  std::vector<int> s = LevelLoader::GenerateLevelSequence(3);
  EXPECT_EQ(s.size(), 1000u);
  // Generated passes draw from template 3 upwards, so with three templates 3 is the only choice
  // and follows itself.
  EXPECT_EQ(s[3], 3);
  EXPECT_TRUE(log.Contains("repeating", engine::LogLevel::Warning));
}

}  // namespace

namespace {

TEST(PalettePopupQueueTest, ALevelQueuesThePopupFromItsStartAtItsFrequencyUpToItsCount) {
  struct Case {
    int level, start, frequency, shown, count;
    bool queued;
  };
  const Case cases[] = {
      {5, 6, 5, 0, 3, false},                           // before the start
      {6, 6, 5, 0, 3, true},                            // the start level
      {10, 6, 5, 0, 3, false},                          // between two
      {11, 6, 5, 2, 3, true},                           // five later, shown twice of three
      {16, 6, 5, 3, 3, false},                          // shown its count
      {6, 6, 0, 0, 3, true},                            // frequency 0: the start level only
      {7, 6, 0, 0, 3, false},  {9, 6, -1, 0, 3, true},  // -1: every level
      {6, 6, 5, 0, 0, false},                           // a count of 0 never shows it
  };
  for (const Case& c : cases) {
    // Level 11 qualifies because 11 - 6 is a multiple of 5 and 2 is below the count 3. Level 16
    // fits the spacing too, but its 3 showings have used up the count.
    EXPECT_EQ(
        LevelLoader::IsColorPalettePopupLevel(c.level, c.start, c.frequency, c.shown, c.count),
        c.queued)
        << "level " << c.level << " start " << c.start << " every " << c.frequency << " shown "
        << c.shown << " of " << c.count;
  }
}

}  // namespace
