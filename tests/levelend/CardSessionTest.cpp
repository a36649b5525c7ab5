// The level-complete card in the real game scene: its claim button goes through the session
// and a rewarded video, and a second press while the video runs claims nothing more.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "flow/GameBoot.h"
#include "flow/GameScenes.h"
#include "flow/SessionManager.h"
#include "flow/publisher/Kestrine.h"
#include "flow/publisher/VNAdvertisementManager.h"
#include "levelend/WinCanvasController.h"
#include "persistence/LevelLoader.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "support/TempDataDirectory.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Presses final : public engine::InputSource {
 public:
  void Press(std::string name) { _queue.push_back(std::move(name)); }
  void Poll(double, engine::InputState& state) override {
    if (_queue.empty()) return;
    state.pressedControls.push_back(_queue.front());
    _queue.pop_front();
  }

 private:
  std::deque<std::string> _queue;
};

class CardSessionTest : public testing::Test {
 protected:
  void Boot(const std::string& remoteConfig) {
    testsupport::WriteText(data.Path() / "remote_config.json", remoteConfig);
    engine::PlayerPrefs::ResetForTests();
    Kestrine::ClearRecorded();
    std::string error;
    ASSERT_TRUE(game.Load(BootOptions{}, &error)) << error;
    world = std::make_unique<engine::World>();
    world->SetInputSource(&presses);
    game.Start();
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance() != nullptr; }));
    presses.Press(GameScenes::kStartButton);
    ASSERT_TRUE(StepUntil([] { return Shown(GameScenes::kBusinessPassedButton); }));
    presses.Press(GameScenes::kBusinessPassedButton);
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance()->LevelEndCardShown(); }));
    card = world->FindObjectOfType<WinCanvasController>();
    ASSERT_NE(card, nullptr);
  }

  void TearDown() override {
    world.reset();
    engine::PlayerPrefs::ResetForTests();
  }

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames && !done(); ++i) world->Step(kDt);
    return done();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(kDt);
  }
  static bool Shown(const char* name) {
    engine::GameObject* object = engine::World::Current().FindGameObject(name);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->CanBePressed();
  }
  static int Sent(const std::string& name) {
    int found = 0;
    for (const Kestrine::RecordedEvent& e : Kestrine::Recorded()) found += e.name == name;
    return found;
  }
  bool NextLevelLoading() {
    LevelLoader* loader = world->FindObjectOfType<LevelLoader>();
    return loader && loader->IsLoading();
  }

  testsupport::TempDataDirectory data;
  GameBoot game;
  Presses presses;
  std::unique_ptr<engine::World> world;
  WinCanvasController* card = nullptr;
};

TEST_F(CardSessionTest, ASecondMultiplierPressDuringTheVideoClaimsNothingMore) {
  Boot(R"({"sim_ad_ready_delay": 0.1, "sim_ad_duration": 1.0, "sim_rewarded_result": "finished"})");
  ASSERT_TRUE(StepUntil([] { return Shown(GameScenes::kNextButton); }));
  ASSERT_TRUE(Shown(GameScenes::kMultiplierButton));
  presses.Press(GameScenes::kMultiplierButton);
  Step(1);
  ASSERT_EQ(VNAdvertisementManager::Instance().CurrentAd(), VNAdvertisementManager::Ad::Rewarded);
  presses.Press(GameScenes::kMultiplierButton);
  presses.Press(GameScenes::kNextButton);
  Step(2);
  EXPECT_FALSE(Shown(GameScenes::kMultiplierButton));
  ASSERT_TRUE(StepUntil([&] { return NextLevelLoading(); }));
  EXPECT_EQ(Sent("rw_multiplier_claim_pressed"), 1);
  EXPECT_EQ(Sent("rw_multiplier_claim_success"), 1);
}

TEST_F(CardSessionTest, AVideoThatCannotStartLeavesTheCardUsable) {
  Boot(R"({"sim_ad_ready_delay": 0.1, "sim_rewarded_available": false})");
  ASSERT_TRUE(StepUntil([] { return Shown(GameScenes::kMultiplierButton); }));
  engine::LogCapture log;
  presses.Press(GameScenes::kMultiplierButton);
  Step(2);
  EXPECT_TRUE(log.Contains("AD IS NOT READY"));
  EXPECT_TRUE(Shown(GameScenes::kMultiplierButton)) << "the player may try again";
  ASSERT_TRUE(StepUntil([] { return Shown(GameScenes::kNextButton); }));
  presses.Press(GameScenes::kNextButton);
  ASSERT_TRUE(StepUntil([&] { return NextLevelLoading(); }, 5));
}

}  // namespace
