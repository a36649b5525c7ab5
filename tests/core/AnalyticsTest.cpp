/*
 * Sends analytics events and compares what lands in the event file, one JSON object per line, with
 * the copy kept in memory. Each test gets its own data directory, because both that directory and
 * the recorded list are shared by the whole process. The fixture sets them up and restores them
 * afterwards. Besides the line format, the tests cover a file that cannot be written, a full disk
 * that later has room again, and text that is not valid UTF-8.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/publisher/Kestrine.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/files/DataDirectory.h"
#include "support/FileAccess.h"

namespace {

class AnalyticsTest : public testing::Test {
 protected:
  void SetUp() override {
    _previousDir = engine::DataDirectory::Path();
    // The process id and the test name make the path unique, so tests running in parallel do not
    // write into each other's files.
    _dir = std::filesystem::temp_directory_path() /
           ("candles_analytics_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so an older run may have left a directory of the same name.
    std::filesystem::remove_all(_dir);
    engine::DataDirectory::Set(_dir);
    Kestrine::ClearRecorded();
  }
  void TearDown() override {
    engine::DataDirectory::Set(_previousDir);
    std::filesystem::remove_all(_dir);
    Kestrine::ClearRecorded();
  }

  // A missing file gives an empty list. Parsing throws on a broken line, so reading the file back
  // also checks that every line is complete JSON. The ordered type keeps the keys in file order.
  std::vector<nlohmann::ordered_json> FileLines() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(_dir / Kestrine::kFileName);
    for (std::string line; std::getline(in, line);) {
      lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
  }

  std::filesystem::path _dir;
  std::filesystem::path _previousDir;
};

TEST_F(AnalyticsTest, ParameterValuesKeepTheirKinds) {
  // The value 1.0 has no fraction, but it must remain a float and not turn into an integer.
  const Params params = Params::New().Set("count", 3).Set("ratio", 1.0).Set("name", "text");
  const nlohmann::ordered_json& values = params.Values();
  EXPECT_TRUE(values["count"].is_number_integer());
  EXPECT_TRUE(values["ratio"].is_number_float());
  // A literal must reach the string overload, not convert to bool or int.
  ASSERT_TRUE(values["name"].is_string());
  EXPECT_EQ(values["name"], "text");
  EXPECT_EQ(Params::New().Set("s", std::string("x")).Values()["s"], "x");
  // In insertion order, and the same key set twice keeps the last value.
  EXPECT_EQ(values.begin().key(), "count");
  EXPECT_EQ(Params::New().Set("k", 1).Set("k", 2).Values()["k"], 2);
}

TEST_F(AnalyticsTest, EachEventAppendsOneLineWithGameTime) {
  engine::World world;
  for (int i = 0; i < 25; ++i) world.Step(0.1f);  // 2.5 game seconds

  Kestrine::LevelStarted(1);
  Kestrine::LevelCompleted(2, Params::New().Set("earned", 120).Set("mult", 1.5));
  Kestrine::LevelFailed(3);
  Kestrine::Event("rw_business_pressed", 4, Params::New().Set("ad_type", "rewarded"));

  const std::vector<nlohmann::ordered_json> lines = FileLines();
  ASSERT_EQ(lines.size(), 4u);
  const char* names[] = {"level_started", "level_completed", "level_failed", "rw_business_pressed"};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(names[i]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : lines[i].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"event", "level", "params", "time"}));
    EXPECT_EQ(lines[i]["event"], names[i]);
    // The events above were sent with levels 1 to 4, so the level is the line's index plus one.
    EXPECT_EQ(lines[i]["level"], static_cast<int>(i) + 1);
    EXPECT_NEAR(lines[i]["time"].get<double>(), 2.5, 1e-4);
  }
  // An event sent without parameters still has the key, holding an empty object.
  EXPECT_TRUE(lines[0]["params"].is_object() && lines[0]["params"].empty());
  EXPECT_TRUE(lines[1]["params"]["earned"].is_number_integer());
  EXPECT_TRUE(lines[1]["params"]["mult"].is_number_float());
  EXPECT_EQ(lines[3]["params"]["ad_type"], "rewarded");

  ASSERT_EQ(Kestrine::Recorded().size(), 4u);
  EXPECT_EQ(Kestrine::Recorded()[1].name, "level_completed");
  EXPECT_EQ(Kestrine::Recorded()[1].params, lines[1]["params"]);
}

TEST_F(AnalyticsTest, WithoutAWorldTheLineHasNoTime) {
  // No World exists in this test, so there is no game clock to read and the key is left out
  // altogether.
  Kestrine::Event("app_open", -1);
  const std::vector<nlohmann::ordered_json> lines = FileLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].contains("time"));
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnceAndEventsStayInMemory) {
  // The data directory is a plain file, so nothing can be created below it.
  std::filesystem::create_directories(_dir.parent_path());
  // Setup has removed the directory, so the path is free for a plain file. The temporary stream
  // closes it at the end of this statement.
  std::ofstream(_dir) << "not a directory";
  engine::LogCapture log;

  Kestrine::LevelStarted(1);
  Kestrine::LevelStarted(2);

  // Both events fail to be written, but only the first failure is logged.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("analytics.jsonl", engine::LogLevel::Error));
  ASSERT_EQ(Kestrine::Recorded().size(), 2u);
  EXPECT_EQ(Kestrine::Recorded()[1].level, 2);
}

TEST_F(AnalyticsTest, AFullDiskIsReportedOnceAndItsEventsAreWrittenWhenThereIsRoomAgain) {
  Kestrine::LevelStarted(1);
  const auto size = std::filesystem::file_size(_dir / Kestrine::kFileName);
  engine::LogCapture log;
  {
    // 20 bytes are less than the event name and its key need, so the write breaks off partway. The
    // partial text has to be taken back, which the size check below confirms. The limit ends with
    // this block.
    testsupport::FileSizeLimit full(size + 20);  // room for part of one line only
    Kestrine::LevelCompleted(1);
    Kestrine::LevelStarted(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("analytics.jsonl", engine::LogLevel::Error));
    EXPECT_EQ(std::filesystem::file_size(_dir / Kestrine::kFileName), size)
        << "no half line is left in the file";
  }
  // The first write with room again also brings out the two events that were waiting. They go
  // before the new one, so the file has four lines in the order they were sent.
  Kestrine::LevelCompleted(2);
  EXPECT_TRUE(log.Contains("written again", engine::LogLevel::Info));
  const std::vector<nlohmann::ordered_json> lines = FileLines();
  ASSERT_EQ(lines.size(), 4u);
  const char* names[] = {"level_started", "level_completed", "level_started", "level_completed"};
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["event"], names[i]) << i;
}

TEST_F(AnalyticsTest, BrokenUtf8InATextParameterDoesNotThrow) {
  // The byte 0xFF never occurs in valid UTF-8, and the JSON library throws on such text by default
  // when writing it. Reading the line back shows that it was still stored as valid JSON.
  EXPECT_NO_THROW(Kestrine::Event("brand_named", 5, Params::New().Set("name", "Wax\xff")));
  EXPECT_EQ(FileLines().size(), 1u);
}

}  // namespace
