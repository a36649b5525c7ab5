/*
 * Runs SaveSystem against real folders and checks three things together: the text left on disk,
 * the record held in memory and the lines logged. Constructing a SaveSystem is what loads, repairs
 * or creates the file, so the tests prepare the folder first and construct afterwards. No path is
 * passed in: it works in the data directory set by the newest TempDataDirectory, which is why the
 * table tests make one per case. Expected texts come from kFresh or Played() by replacement and
 * are compared byte for byte. The last test covers the static level sequence loaders, which need
 * no SaveSystem object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "core/publisher/RemoteConfig.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "support/FileAccess.h"
#include "support/TempDataDirectory.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using testsupport::FilesStartingWith;
using testsupport::ReadText;
using testsupport::WriteText;

namespace {

// The whole file as a first launch writes it, with all 20 keys. It is compared as text, so a
// change to the key order, the spacing or a default in SaveData has to be made here too.
const std::string kFresh =
    R"({"coin":0,"levelNumber":1,"lastPlayedUniqueLevel":1,"playerHighScore":0,)"
    R"("isTutorialRequired":true,"firstStackLevel":0,"bonusLevel":0,"isVibrationEnabled":true,)"
    R"("isSoundEnabled":true,"glitterUpgradesPurchased":[0],"candleUpgradesPurchased":[0],)"
    R"("ribbonUpgradesPurchased":[0],"chosenCandleIndex":0,"chosenGlitterIndex":0,)"
    R"("chosenRibbonIndex":0,"brandName":"","brandFontIndex":0,"chosenWickIndex":0,)"
    R"("storesBought":[],"rewardedWatchedForStore":[0,0,0,0]})";

// A JSON value nested `depth` arrays deep.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Changes the first occurrence only. A missing `from` is recorded as a failure, since a case would
// otherwise run on unchanged text and test nothing. EXPECT is used because ASSERT cannot return
// from a function that yields a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A player some way into the game.
SaveData Played() {
  // The fields set here differ from a fresh record, so a key that is lost or reset on load shows
  // up in the comparison. The others keep their defaults.
  SaveData data;
  data.coin = 250;
  data.levelNumber = 7;
  data.brandName = "Wax & Co";
  data.chosenWickIndex = 2;
  data.storesBought = {1, 0};
  data.rewardedWatchedForStore = {0, 3, 0, 1};
  return data;
}

class SaveSystemTest : public ::testing::Test {
 protected:
  // RemoteConfig is shared by the whole process. It is cleared on both sides of a test so that a
  // flag set in one cannot reach the next, whatever order they run in.
  SaveSystemTest() { RemoteConfig::GetInstance().Clear(); }
  ~SaveSystemTest() override { RemoteConfig::GetInstance().Clear(); }

  fs::path Saves() const { return dir.Path() / "Saves"; }
  fs::path File() const { return Saves() / "app_data.dat"; }

  testsupport::TempDataDirectory dir;
};

TEST_F(SaveSystemTest, FirstLaunchWritesTheFreshRecordWithTheRemoteVibrationFlag) {
  {
    SaveSystem system;
    EXPECT_EQ(ReadText(File()), kFresh);
    EXPECT_EQ(system.SAVE_FOLDER, dir.Path().string() + "/Saves/");
  }
  // With the file gone the next construction is a first launch again. The flag has to be set
  // before it, because the record is built and written inside the constructor.
  fs::remove(File());
  RemoteConfig::GetInstance().Set("default_vibration_mode", false);
  {
    SaveSystem system;
    EXPECT_EQ(ReadText(File()),
              Replaced(kFresh, R"("isVibrationEnabled":true)", R"("isVibrationEnabled":false)"));
  }
  // A file without the key is read into a record built with the remote flag.
  WriteText(File(), R"({"coin":3})");
  SaveSystem system;
  EXPECT_FALSE(system.Data().isVibrationEnabled);
  EXPECT_EQ(system.Data().coin, 3);
}

// Each case writes one text, loads it and compares the result with a fresh record changed by
// `expect`. Damage to the whole text gives a fresh record, while damage to one key costs only that
// key. Either way the original bytes are kept in a .bad- file.
TEST_F(SaveSystemTest, DamagedFilesAreKeptAsideAndTheRestLoads) {
  const std::string played = Played().ToJsonText();
  engine::OrderedJson older = Played().ToJson();
  // An older file is imitated by erasing keys from the ordered JSON, which leaves the remaining
  // keys in their usual order.
  for (const char* key : {"chosenWickIndex", "storesBought", "rewardedWatchedForStore"}) {
    older.erase(key);
  }
  struct Case {
    const char* name;
    std::string text;
    bool keepsCopy;                         // the original bytes end up in a .bad- file
    std::function<void(SaveData&)> expect;  // changes from a fresh record
    std::vector<const char*> logged;        // fragments of warning lines
  };
  auto fresh = [](SaveData&) {};
  const std::vector<Case> cases = {
      {"empty", "", true, fresh, {"app_data.dat", "is not JSON"}},
      {"truncated", played.substr(0, 70), true, fresh, {"is not JSON"}},
      {"NUL bytes", std::string(64, '\0'), true, fresh, {"is not JSON"}},
      {"not JSON", "coin=250;levelNumber=7", true, fresh, {"is not JSON"}},
      {"array", "[250,7]", true, fresh, {"is not a JSON object"}},
      {"a number beyond double range",
       Replaced(played, R"("coin":250)", R"("coin":1e400)"),
       true,
       fresh,
       {"is not JSON", "1e400"}},
      {"nested far too deep",
       Replaced(played, R"("coin":250)", R"("coin":)" + Nested(100000)),
       true,
       fresh,
       {"is not JSON", "nested deeper"}},
      {"wrong type for one key",
       Replaced(played, R"("coin":250)", R"("coin":"250")"),
       true,
       [](SaveData& d) {
         // Only the faulty key falls back to its default: the string "250" is not converted to a
         // number, and level, brand and stores survive.
         d = Played();
         d.coin = 0;
       },
       {"\"coin\""}},
      {"older file",
       older.dump(),
       false,
       [](SaveData& d) {
         // Absent keys take their defaults. This is normal for an older file, so nothing is logged
         // and no copy is set aside.
         d = Played();
         d.chosenWickIndex = 0;
         d.storesBought = {};
         d.rewardedWatchedForStore = {0, 0, 0, 0};
       },
       {}},
      {"values out of range",
       Replaced(
           Replaced(Replaced(played, R"("levelNumber":7)", R"("levelNumber":0)"),
                    R"("rewardedWatchedForStore":[0,3,0,1])", R"("rewardedWatchedForStore":[5,3])"),
           R"("coin":250)", R"("coin":-40)"),
       true,
       [](SaveData& d) {
         // Level 0 is raised to 1 and the two counters [5,3] are filled up to four. The coin count
         // of -40 is kept as it stands, since a negative balance is not treated as damage.
         d = Played();
         d.coin = -40;
         d.levelNumber = 1;
         d.rewardedWatchedForStore = {5, 3, 0, 0};
       },
       {"\"levelNumber\"", "\"rewardedWatchedForStore\""}},
      // The level end adds one to the level and a store video to its counter: at the top
      // of an int that would wrap, and the level would go back to 1.
      {"counters at the top of an int",
       Replaced(Replaced(played, R"("levelNumber":7)", R"("levelNumber":2147483647)"),
                R"("rewardedWatchedForStore":[0,3,0,1])",
                R"("rewardedWatchedForStore":[0,2147483647,0,1])"),
       true,
       [](SaveData& d) {
         // Both counters are cut to one billion, which leaves more than a billion further
         // additions before an int would wrap. The neighbouring counters 0, 0 and 1 are untouched.
         d = Played();
         d.levelNumber = 1'000'000'000;
         d.rewardedWatchedForStore = {0, 1'000'000'000, 0, 1};
       },
       {"\"levelNumber\" was 2147483647", "\"rewardedWatchedForStore\" was 2147483647"}},
      // Read in full and written again at every save otherwise; the sign shows 16.
      {"a brand name far longer than the sign",
       Replaced(played, R"("brandName":"Wax & Co")",
                R"("brandName":"Wax & Co )" + std::string(100000, 'x') + R"(")"),
       true,
       [](SaveData& d) {
         // "Wax & Co " has 9 characters, so with 100000 more the warning reports 100009. Cutting
         // to 16 leaves those 9 and seven of the x.
         d = Played();
         d.brandName = "Wax & Co xxxxxxx";
       },
       {"\"brandName\" had 100009 characters"}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so the .bad- files counted below can only come from this one. It
    // must exist before the SaveSystem, which takes its location from it.
    testsupport::TempDataDirectory caseDir;
    const fs::path saves = caseDir.Path() / "Saves";
    const fs::path file = saves / "app_data.dat";
    WriteText(file, c.text);
    SaveData expected;
    c.expect(expected);

    // Capturing starts before the load, because the warnings are written while the SaveSystem is
    // being constructed.
    LogCapture log;
    {
      SaveSystem system;
      EXPECT_EQ(system.Data(), expected);
    }
    const auto kept = FilesStartingWith(saves, "app_data.dat.bad-");
    if (c.keepsCopy) {
      // ASSERT, because kept[0] is read next and must exist.
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(ReadText(kept[0]), c.text);
      // After damage the repaired record is written back during the load itself, without a call to
      // SaveTheData.
      EXPECT_EQ(ReadText(file), expected.ToJsonText());
    } else {
      EXPECT_TRUE(kept.empty());
    }
    for (const char* fragment : c.logged) {
      EXPECT_TRUE(log.Contains(fragment, LogLevel::Warning)) << fragment;
    }
    // A case that lists no fragments demands silence, not merely the absence of a particular
    // warning.
    if (c.logged.empty()) {
      EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // The next launch finds a sound file: same record, nothing more set aside.
    SaveSystem again;
    EXPECT_EQ(again.Data(), expected);
    EXPECT_EQ(FilesStartingWith(saves, "app_data.dat.bad-").size(), kept.size());
  }
}

// Each fault is set up after one good save, so there is old content to lose. The failing save must
// return false with a single error, and once the fault is mended the same SaveSystem must be able
// to save again.
TEST_F(SaveSystemTest, FailedWriteKeepsTheOldFileAndTheNextSaveSucceeds) {
  // Temporary files end in the process id, so this is the very name the save in this process will
  // try to write.
  const std::string blockingTemp = "app_data.dat.tmp-" + std::to_string(getpid());
  struct Fault {
    const char* name;
    std::function<std::function<void()>(const fs::path& saves)> make;  // returns the mend
    bool oldFileRemains;
  };
  const std::vector<Fault> faults = {
      {"disk full",
       [](const fs::path&) {
         // The limit of 64 bytes is shorter than the record, so the write breaks off partway. A
         // shared_ptr holds it because std::function needs a copyable callable; the mend owns the
         // last reference and lifts the limit by dropping it.
         auto limit = std::make_shared<testsupport::FileSizeLimit>(64);
         return [limit]() mutable { limit.reset(); };
       },
       true},
      {"temporary name taken by a folder",
       [&](const fs::path& saves) {
         fs::create_directory(saves / blockingTemp);
         // Captured by value: the mend runs after this function has returned, so it carries its
         // own copies of the path and the name.
         return [=] { fs::remove(saves / blockingTemp); };
       },
       true},
      {"Saves folder replaced by a file",
       [](const fs::path& saves) {
         // The old save goes with the folder, hence `false` below. The mend removes only the
         // blocking file, so the next save also has to create the folder again.
         fs::remove_all(saves);
         WriteText(saves, "not a folder");
         return [=] { fs::remove(saves); };
       },
       false},
  };

  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    testsupport::TempDataDirectory caseDir;
    const fs::path saves = caseDir.Path() / "Saves";
    SaveSystem system;
    system.Data().coin = 5;
    ASSERT_TRUE(system.SaveTheData(system.Data()));
    const std::string before = ReadText(saves / "app_data.dat");

    system.Data().coin = 9;
    std::function<void()> mend = fault.make(saves);
    {
      LogCapture log;
      EXPECT_FALSE(system.SaveTheData(system.Data()));
      EXPECT_EQ(log.Count(LogLevel::Error), 1u);
      EXPECT_TRUE(log.Contains("save file", LogLevel::Error));
    }
    mend();
    if (fault.oldFileRemains) {
      EXPECT_EQ(ReadText(saves / "app_data.dat"), before);
    }
    // Checked after the mend, because the blocking folder of the second fault starts with the same
    // prefix and would be counted.
    EXPECT_TRUE(FilesStartingWith(saves, "app_data.dat.tmp-").empty());

    EXPECT_TRUE(system.SaveTheData(system.Data()));
    // The failed save did not roll the record back: the 9 set before it is still in memory and is
    // what reaches the disk now.
    EXPECT_EQ(system.Data().coin, 9);
    EXPECT_EQ(ReadText(saves / "app_data.dat"), system.Data().ToJsonText());
  }
}

TEST_F(SaveSystemTest, AnIntactFileThatCannotBeOpenedIsNeverMovedOrWrittenOver) {
  const std::string played = Played().ToJsonText();
  WriteText(File(), played);
  {
    // Reading is blocked until the end of this scope, so the checks after it see the file with its
    // permission restored.
    testsupport::NoReadPermission locked(File());
    LogCapture log;
    SaveSystem system;
    EXPECT_EQ(system.Data(), SaveData()) << "the run plays on with a record in memory";
    system.Data().coin = 77;
    // Saving has to be refused on purpose. Replacing a file by rename needs rights on the folder
    // and not on the file, so missing read permission alone would not protect the progress inside
    // it.
    EXPECT_FALSE(system.SaveTheData(system.Data()));
    // One error covers the failed load and the refused save together.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Permission denied", LogLevel::Error));
    EXPECT_TRUE(FilesStartingWith(Saves(), "app_data.dat.bad-").empty());
  }
  EXPECT_EQ(ReadText(File()), played);
  SaveSystem later;  // once the file can be read again, the progress is all there
  EXPECT_EQ(later.Data(), Played());
}

TEST_F(SaveSystemTest, UnwritableDataDirectoryGivesOneErrorAndPlaysOnInMemory) {
  WriteText(dir.Path() / "blocker", "a file where a folder should be");
  // Replaces the fixture's directory with a path below an ordinary file, where no folder can be
  // created whatever rights the process has.
  engine::DataDirectory::Set(dir.Path() / "blocker" / "data");
  LogCapture log;
  SaveSystem system;
  EXPECT_EQ(system.Data(), SaveData());
  system.Data().coin = 30;
  EXPECT_FALSE(system.SaveTheData(system.Data()));
  EXPECT_EQ(system.Data().coin, 30);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(SaveSystemTest, ChangingOneFieldOfAnOlderFileWritesAllTwentyKeys) {
  WriteText(File(), R"({"coin":12,"levelNumber":4,"brandName":"Glow"})");
  SaveSystem system;
  system.Data().chosenWickIndex = 3;
  ASSERT_TRUE(system.SaveTheData(system.Data()));

  // Starting from kFresh checks the 16 untouched keys and the key order along with the four
  // changed values.
  std::string expected = Replaced(kFresh, R"("coin":0)", R"("coin":12)");
  expected = Replaced(expected, R"("levelNumber":1)", R"("levelNumber":4)");
  expected = Replaced(expected, R"("brandName":"")", R"("brandName":"Glow")");
  expected = Replaced(expected, R"("chosenWickIndex":0)", R"("chosenWickIndex":3)");
  EXPECT_EQ(ReadText(File()), expected);
}

TEST_F(SaveSystemTest, LeftoverTemporaryFilesAreIgnoredAndRemovedOnLoad) {
  WriteText(File(), Played().ToJsonText());
  // Cut off in the middle and holding another coin count, so it would show at once if a load ever
  // picked it up. The process ids in both names are made up.
  WriteText(Saves() / "app_data.dat.tmp-4242", R"({"coin":99)");
  WriteText(Saves() / "app_data.dat.tmp-777", "");
  SaveSystem system;
  EXPECT_EQ(system.Data(), Played());
  EXPECT_TRUE(FilesStartingWith(Saves(), "app_data.dat.tmp-").empty());
  EXPECT_EQ(ReadText(File()), Played().ToJsonText());
}

TEST_F(SaveSystemTest, FullResetReplacesTheRecordAndOldHoldersStayValid) {
  SaveSystem system;
  // Shares ownership with the SaveSystem, so this record outlives its replacement further down.
  std::shared_ptr<SaveData> held = system.SharedData();
  held->coin = 40;
  ASSERT_TRUE(system.SaveTheData(*held));
  EXPECT_EQ(&system.Data(), held.get()) << "saving the current record must not copy it";

  auto fresh = std::make_shared<SaveData>();
  // Passing a shared_ptr makes that object the current record, where passing the current record by
  // reference only writes it out.
  ASSERT_TRUE(system.SaveTheData(fresh));
  EXPECT_EQ(&system.Data(), fresh.get());
  EXPECT_EQ(held->coin, 40);  // the old holder still reads its record until rebuilt
  EXPECT_EQ(ReadText(File()), kFresh);
}

TEST(LevelSequenceTest, ShippedSequenceIsParsedOrReportedMissing) {
  struct Case {
    const char* name;
    // nullopt means that no text was supplied at all, which is reported differently from text that
    // cannot be parsed.
    std::optional<std::string> text;
    std::optional<std::vector<int>> expected;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"none given", std::nullopt, std::nullopt, "Level Sequence not found"},
      {"valid", R"({"levelSequence":[1,2,3,5,4]})", std::vector<int>{1, 2, 3, 5, 4}, nullptr},
      {"not JSON", "1,2,3", std::nullopt, "level sequence"},
      {"no sequence key", R"({"levels":[1,2]})", std::nullopt, "levelSequence"},
      {"not integers", R"({"levelSequence":[1,"2"]})", std::nullopt, "levelSequence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    std::optional<LevelSequenceData> data = SaveSystem::LoadLevelSequence(c.text);
    // ASSERT, so that `*c.expected` below is only read when it holds a value.
    ASSERT_EQ(data.has_value(), c.expected.has_value());
    if (data) {
      EXPECT_EQ(data->levelSequence, *c.expected);
    }
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged, LogLevel::Warning));
    }
  }

  testsupport::TempDataDirectory dir;
  LogCapture log;
  EXPECT_FALSE(SaveSystem::LoadLevelSequenceFile(dir.Path() / "missing.txt"));
  EXPECT_TRUE(log.Contains("Level Sequence not found"));
  WriteText(dir.Path() / "level_sequence.txt", LevelSequenceData({1, 3, 2}).ToJsonText());
  // An empty optional never equals a plain value, so a failed load fails this check without being
  // dereferenced.
  EXPECT_EQ(SaveSystem::LoadLevelSequenceFile(dir.Path() / "level_sequence.txt"),
            LevelSequenceData({1, 3, 2}));
  EXPECT_EQ(LevelSequenceData({1, 3, 2}).ToJsonText(), R"({"levelSequence":[1,3,2]})");
}

}  // namespace
