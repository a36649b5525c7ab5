/*
 * Checks three publisher helpers and the identifiers in publisher.json. The tracker and the review
 * prompt record calls in static state, so their tests clear it before and after, and the logger's
 * development switch is turned off again for the same reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/publisher/AttributionTracker.h"
#include "core/publisher/ReviewPrompt.h"
#include "core/publisher/VarnelLogger.h"
#include "platform/Log.h"

namespace {

TEST(AttributionTracker, TracksSixCharacterTokensOnly) {
  AttributionTracker::ClearTracked();
  engine::LogCapture log;
  AttributionTracker::TrackEvent("lv10ms");
  AttributionTracker::TrackEvent("short");
  AttributionTracker::TrackEvent("");
  AttributionTracker::TrackEvent("toolong1");
  EXPECT_EQ(AttributionTracker::Tracked(), (std::vector<std::string>{"lv10ms"}));
  // Refused tokens are reported one by one, while the accepted one alone reaches Tracked().
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
  AttributionTracker::ClearTracked();
}

TEST(PublisherSettings, TheShippedIdentifiersAreWellFormed) {
  std::ifstream in(std::filesystem::path(CANDLES_ASSET_DIR) / "tuning" / "publisher.json");
  ASSERT_TRUE(in);
  const nlohmann::json settings = nlohmann::json::parse(in);
  EXPECT_EQ(settings["advertisingAppKey"].get<std::string>().size(), 9u);
  const std::pair<const char*, size_t> lists[] = {{"levelMilestoneTokens", 5},
                                                  {"rewardedMilestoneTokens", 3}};
  for (const auto& [key, count] : lists) {
    ASSERT_EQ(settings[key].size(), count) << key;
    for (const auto& token : settings[key]) {
      // Compared with the tracker's own constant, because TrackEvent refuses other lengths and a
      // milestone with such a token would go unrecorded.
      EXPECT_EQ(token.get<std::string>().size(), AttributionTracker::kTokenLength) << key;
    }
  }
}

TEST(VarnelLogger, DevelopmentLinesStayAtDebugUnlessSwitchedOn) {
  engine::LogCapture log;
  VarnelLogger::ErrorLog("dev error", LogEnvironment::Development);
  VarnelLogger::WarningLog("prod warning", LogEnvironment::Production);
  VarnelLogger::Log("prod note", LogEnvironment::Production, LogType::Log);
  // The switch acts on the calls after it: the same kind of call gives Debug before and Error
  // after.
  VarnelLogger::SetDevelopmentLogging(true);
  VarnelLogger::ErrorLog("dev error 2", LogEnvironment::Development);
  VarnelLogger::SetDevelopmentLogging(false);

  // An assertion, since the lines below index four entries.
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Debug);
  EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[2].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Lines()[3].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[3].text, "[dev] dev error 2");
}

TEST(ReviewPrompt, ARequestCompletesAndItsFlowCanBeLaunched) {
  ReviewPrompt::ClearRecorded();
  engine::LogCapture quiet;
  int completed = 0;
  ReviewPrompt::RequestReviewFlow([&](bool succeeded, const ReviewPrompt::ReviewInfo& info) {
    ++completed;
    if (succeeded) ReviewPrompt::LaunchReviewFlow(info);
  });
  // Read straight after the request, so the callback must have run before RequestReviewFlow
  // returned.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ReviewPrompt::RequestCount(), 1);
  EXPECT_EQ(ReviewPrompt::Launched(), (std::vector<int>{1}));
  ReviewPrompt::ClearRecorded();
}

}  // namespace
