/*
 * Checks the static PlayerPrefs store and the prefs.json file behind it: typed reads, the moment
 * of writing, and what happens when the file is damaged, locked or cannot be created. Setters
 * change values in memory, Save or FlushIfDirty puts them on disk, and ResetForTests drops the
 * memory so that the next access loads the file again, much like a restart. The store is shared by
 * the whole process, so the fixture resets it around each test and gives it a temporary data
 * directory.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/FileAccess.h"
#include "support/TempDataDirectory.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using testsupport::FilesStartingWith;
using testsupport::ReadText;
using testsupport::WriteText;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // dir is a member, so it exists before this body runs and is destroyed only after the
  // destructor's body; both resets happen while the temporary directory is in place.
  PlayerPrefsTest() { PlayerPrefs::ResetForTests(); }
  ~PlayerPrefsTest() override { PlayerPrefs::ResetForTests(); }

  fs::path File() const { return dir.Path() / "prefs.json"; }

  testsupport::TempDataDirectory dir;
};

TEST_F(PlayerPrefsTest, KindsAreDistinctAndMissingKeysGiveTheDefault) {
  PlayerPrefs::SetInt("Level_Played_CORE_LOOP", 3);
  PlayerPrefs::SetFloat("Music_Volume", 0.5f);
  PlayerPrefs::SetString("Last_Brand", "Glow");

  EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", -1), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("Music_Volume", -1.0f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Last_Brand", "none"), "Glow");

  // Reading a key as another kind does not convert it: the float 0.5 read as an int gives the
  // default -1, not 0.
  EXPECT_EQ(PlayerPrefs::GetInt("Music_Volume", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Last_Brand", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("Level_Played_CORE_LOOP", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Level_Played_CORE_LOOP", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("Never_Set", 7), 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("Never_Set"));

  // Setting another kind replaces the value.
  PlayerPrefs::SetString("Level_Played_CORE_LOOP", "x");
  // The key is still present, now as a string, so the int read falls back to its default.
  EXPECT_TRUE(PlayerPrefs::HasKey("Level_Played_CORE_LOOP"));
  EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", -1), -1);

  PlayerPrefs::DeleteKey("Music_Volume");
  EXPECT_FALSE(PlayerPrefs::HasKey("Music_Volume"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Last_Brand"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Last_Brand"));
  // Saving the emptied store before the reset shows that the deletion reaches the disk; otherwise
  // the reload could bring old values back.
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("Level_Played_CORE_LOOP"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveAReloadAndAreWrittenOnlyWhenChanged) {
  // A half-written temporary file left over from an earlier run; it must be gone once the store
  // has been used.
  WriteText(dir.Path() / "prefs.json.tmp-31337", "{\"half");
  PlayerPrefs::SetInt("Popup_Show_3", -12);
  PlayerPrefs::SetFloat("Whole", 3.0f);
  PlayerPrefs::SetFloat("Tenth", 0.1f);
  PlayerPrefs::SetString("Brand", "Wax \"&\" Co \xC3\xA9");
  EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.json.tmp-").empty());
  EXPECT_FALSE(fs::exists(File())) << "nothing is written before the frame ends";

  PlayerPrefs::FlushIfDirty();
  ASSERT_TRUE(fs::exists(File()));
  // Removing the file makes a write visible: if a later flush writes, the file reappears.
  fs::remove(File());
  PlayerPrefs::FlushIfDirty();
  EXPECT_FALSE(fs::exists(File())) << "an idle frame must not write";
  PlayerPrefs::SetInt("Popup_Show_3", -12);
  PlayerPrefs::FlushIfDirty();
  EXPECT_FALSE(fs::exists(File())) << "setting the same value is no change";
  // A real change writes the whole store, not just the new key. The reload below finds
  // Popup_Show_3 again although the file holding it was deleted.
  PlayerPrefs::SetInt("Popup_Show_4", 1);
  PlayerPrefs::FlushIfDirty();
  ASSERT_TRUE(fs::exists(File()));

  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("Popup_Show_3", 0), -12);
  EXPECT_EQ(PlayerPrefs::GetInt("Popup_Show_4", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("Whole", 0.0f), 3.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("Whole", -1), -1) << "a whole float must stay a float";
  // Compared exactly, so the text form must keep enough digits to give back the same float.
  EXPECT_EQ(PlayerPrefs::GetFloat("Tenth", 0.0f), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("Brand", ""), "Wax \"&\" Co \xC3\xA9");
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Apart from the first three, each text holds a valid level of 3 beside the damage, so reading
  // -1 shows that one bad entry rejects the whole file. 4294967296 is 2^32, which cut to 32 bits
  // would turn into 0. 1e39 fits a double but exceeds the float limit of about 3.4e38, and 1e400
  // exceeds the double limit of about 1.8e308. The 100000 nested brackets could exhaust the stack
  // of a parser that recurses without a limit.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"not JSON", "Level_Played_CORE_LOOP=3"},
      {"array", "[3]"},
      {"a bool", R"({"Level_Played_CORE_LOOP":3,"Sound":true})"},
      {"a nested object", R"({"Level_Played_CORE_LOOP":3,"Popup":{"a":1}})"},
      {"an int too large", R"({"Level_Played_CORE_LOOP":3,"Big":4294967296})"},
      {"a number beyond double range", R"({"Level_Played_CORE_LOOP":3,"a":1e400})"},
      {"a float beyond float range", R"({"Level_Played_CORE_LOOP":3,"a":1e39})"},
      {"nested far too deep", R"({"Level_Played_CORE_LOOP":3,"a":)" + std::string(100000, '[') +
                                  std::string(100000, ']') + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDataDirectory caseDir;
    // The reset comes before the file is written, which works because loading waits for the first
    // access, the GetInt below. The log capture must also exist by then to catch the warning.
    PlayerPrefs::ResetForTests();
    WriteText(caseDir.Path() / "prefs.json", c.text);
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", -1), -1);
    EXPECT_TRUE(log.Contains("prefs.json", LogLevel::Warning));

    const auto kept = FilesStartingWith(caseDir.Path(), "prefs.json.bad-");
    // The damaged text is kept unchanged under a new name, so nothing is lost when the next Save
    // creates a fresh prefs.json.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), c.text);
    PlayerPrefs::SetInt("Level_Played_CORE_LOOP", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadText(caseDir.Path() / "prefs.json"), R"({"Level_Played_CORE_LOOP":1})");
  }
}

TEST_F(PlayerPrefsTest, AnIntactFileThatCannotBeOpenedIsNeverMovedOrWrittenOver) {
  const std::string stored = R"({"Level_Played_CORE_LOOP":12})";
  WriteText(File(), stored);
  {
    // Read access is denied until the end of this block. On POSIX systems replacing a file needs
    // rights on its folder, not on the file, so the store itself has to refuse the write.
    testsupport::NoReadPermission locked(File());
    PlayerPrefs::ResetForTests();
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", -1), -1);
    PlayerPrefs::SetInt("Level_Played_CORE_LOOP", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", -1), 1) << "kept in memory";
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::FlushIfDirty();
    // The failed load, the refused Save and the flush share a single error line.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Permission denied", LogLevel::Error));
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.json.bad-").empty());
  }
  // With access restored the old text is intact, and after a reset the stored 12 is read; the 1
  // set in the meantime lived only in memory.
  EXPECT_EQ(ReadText(File()), stored);
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", -1), 12);
}

TEST_F(PlayerPrefsTest, AnIntOutsideTheRangeItsUseAllowsReadsAsTheDefault) {
  // 2147483647 is the largest 32-bit int, so the file itself is valid; only the limits passed to
  // GetInt, here 0 to 1000, reject the value.
  WriteText(File(), R"({"Watched_RW_Count":2147483647,"Level_Played_CORE_LOOP":-5,"Fine":9})");
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("Watched_RW_Count", 0, 0, 1000), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Watched_RW_Count", 0, 0, 1000), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", 1, 0, 1000), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Fine", 0, 0, 1000), 9);
  // Three reads are rejected, but the repeated one for Watched_RW_Count adds no second warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "one line per key";
  EXPECT_TRUE(log.Contains("\"Watched_RW_Count\" holds 2147483647", LogLevel::Warning));
}

TEST_F(PlayerPrefsTest, UnwritableFolderGivesOneErrorAndKeepsValuesInMemory) {
  WriteText(dir.Path() / "blocker", "a file where a folder should be");
  // A folder cannot be created beneath a regular file, so each attempt to write there fails. The
  // reset makes the store start over with this path.
  engine::DataDirectory::Set(dir.Path() / "blocker" / "data");
  PlayerPrefs::ResetForTests();
  LogCapture log;
  PlayerPrefs::SetInt("Level_Played_CORE_LOOP", 4);
  PlayerPrefs::FlushIfDirty();
  EXPECT_FALSE(PlayerPrefs::Save());
  // A new value gives the second flush something to write again; that must neither lose the value
  // nor log another error.
  PlayerPrefs::SetInt("Level_Played_CORE_LOOP", 5);
  PlayerPrefs::FlushIfDirty();
  EXPECT_EQ(PlayerPrefs::GetInt("Level_Played_CORE_LOOP", 0), 5);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("prefs", LogLevel::Error));
}

}  // namespace
