// The bot in a window: it steers by track units, so a level plays the same at every window
// size (the runner's drag is read against the screen's width).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backends/headless/AutoplayBot.h"
#include "backends/headless/HeadlessRunner.h"
#include "backends/window/WindowInput.h"
#include "flow/GameBoot.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDataDirectory.h"

namespace {

// The first level played by the bot through the window's input at `screen`, from a new
// record, up to the finish; its summary, less what differs between any two runs (the save
// path, the publisher's count of events in this process).
nlohmann::json PlayFirstLevelAt(engine::Vec2 screen) {
  testsupport::TempDataDirectory data;
  testsupport::WriteText(
      data.Path() / "remote_config.json",
      R"({"android_loading_duration": 0.5, "level_end_wall_generation_count": 60})");
  engine::PlayerPrefs::ResetForTests();
  GameBoot game;
  std::string error;
  EXPECT_TRUE(game.Load({}, &error)) << error;
  nlohmann::json summary;
  {
    engine::World world;
    game.Start();
    auto input = std::make_unique<window::WindowInput>(std::make_unique<AutoplayBot>(), nullptr);
    input->SetScreenSize(screen);
    HeadlessRunConfig run;
    run.until = "level-complete";
    run.maxSeconds = 120;
    run.input = std::move(input);
    const HeadlessRunResult result = HeadlessRunner::Run(std::move(run));
    EXPECT_TRUE(result.reachedStop) << screen.x << "x" << screen.y;
    summary = nlohmann::json::parse(result.summary, nullptr, false);
  }
  engine::PlayerPrefs::ResetForTests();
  summary.erase("savePath");
  summary.erase("analyticsEvents");  // the publisher's record lives for the process
  return summary;
}

TEST(AutoplayWindowSizeTest, TheBotPlaysTheFirstLevelTheSameInAPhoneAndASmallWindow) {
  const nlohmann::json phone = PlayFirstLevelAt({720, 1280});
  const nlohmann::json small = PlayFirstLevelAt({400, 800});
  ASSERT_EQ(phone.value("result", ""), "completed");
  EXPECT_GT(phone.value("chain", 0), 20) << "the bot steered for the candles";
  EXPECT_EQ(small, phone);
}

}  // namespace
