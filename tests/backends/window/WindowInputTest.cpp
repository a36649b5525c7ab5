// The window's input as the game sees it (the mouse as the first finger, typed text, a script
// alongside) and the simulated ads on screen: what they draw, what their buttons do, and that
// the game never sees a press meant for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/window/AdOverlay.h"
#include "backends/window/WindowInput.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "platform/Log.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIPointer.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using Ad = VNAdvertisementManager::Ad;

// A control that writes down what the pointer tells it, in order.
class PointerLog : public engine::Component, public engine::UIPointerHandler {
  ENGINE_COMPONENT(PointerLog)

 public:
  bool HandlesPress() const override { return true; }
  void OnPointerDown(const engine::PointerEvent&) override { calls.push_back("down"); }
  void OnPointerUp(const engine::PointerEvent&) override { calls.push_back("up"); }
  void OnPointerClick(const engine::PointerEvent&) override { calls.push_back("click"); }
  std::vector<std::string> calls;
};

class WindowInputTest : public testing::Test {
 protected:
  void SetUp() override {
    ads.Reset();
    AdSimulation sim;
    sim.readyDelay = 0;
    sim.adDuration = 1.0f;
    ads.SetSimulation(sim);
    ads.init("testkey01");
    world.Step(0.1f);
    ASSERT_TRUE(ads.IsInitialized());
    world.SetInputSource(&input);
    input.SetScreenSize({720, 1280});
    ads.onInterstitialAdClosedEvent = [this] { ++interstitialsClosed; };
    ads.rewardedAdResultCallback = [this](VNRewardedAdResult r) { results.push_back(r); };
  }
  void TearDown() override {
    world.SetInputSource(nullptr);
    ads.Reset();
  }
  // One frame: draws the overlay (so its buttons have places), then steps the world.
  void Frame(float dt = 0.05f) {
    list.Clear();
    list.screenSize = {720, 1280};
    overlay.Build(list);
    world.Step(dt);
  }
  engine::InputState& State() { return world.input(); }
  // Where the overlay puts its buttons: close at the top right, skip (and a rewarded video's
  // close) at the bottom middle.
  static Vec2 TopRight() { return {720 - 85, 1280 - 85}; }
  static Vec2 BottomMiddle() { return {360, 135}; }

  engine::World world;
  engine::LogCapture quiet;
  VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  window::AdOverlay overlay{engine::FontFamily::Default()};
  window::WindowInput input{nullptr, &overlay};
  engine::UIDrawList list;
  int interstitialsClosed = 0;
  std::vector<VNRewardedAdResult> results;
};

TEST_F(WindowInputTest, MouseDragIsTheFirstFinger) {
  input.PointerDown({100, 200});
  Frame();
  ASSERT_EQ(State().touches.size(), 1u);
  EXPECT_EQ(State().touches[0].fingerId, 0);
  EXPECT_EQ(State().touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(State().mousePressed);
  EXPECT_TRUE(State().mouseHeld);
  EXPECT_EQ(State().screenSize, Vec2(720, 1280));

  input.PointerMove({130, 200});
  input.PointerMove({160, 210});
  Frame();
  ASSERT_EQ(State().touches.size(), 1u);
  EXPECT_EQ(State().touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(State().touches[0].position, Vec2(160, 210));
  EXPECT_EQ(State().touches[0].deltaPosition, Vec2(60, 10));
  EXPECT_EQ(State().mousePosition, Vec2(160, 210));

  Frame();
  EXPECT_EQ(State().touches[0].phase, TouchPhase::Stationary);
  input.PointerUp({160, 210});
  Frame();
  EXPECT_EQ(State().touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(State().mouseReleased);
  EXPECT_FALSE(State().mouseHeld);
  Frame();
  EXPECT_TRUE(State().touches.empty());

  // Moving without a press only hovers.
  input.PointerMove({10, 10});
  Frame();
  EXPECT_TRUE(State().touches.empty());
  EXPECT_EQ(State().mousePosition, Vec2(10, 10));
}

TEST_F(WindowInputTest, ATapPressedAndReleasedWithinOneFrameStillPressesAndClicks) {
  world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
  engine::GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& control = world.CreateGameObject("Control", &canvas.transform());
  control.AddComponent<engine::RectTransform>().Stretch();
  control.AddComponent<engine::Image>();
  PointerLog& log = control.AddComponent<PointerLog>();
  Frame();

  // The press and the release arrive between two frames, as a quick tap's do.
  input.PointerDown({300, 600});
  input.PointerUp({300, 600});
  Frame();
  ASSERT_EQ(State().touches.size(), 1u);
  EXPECT_EQ(State().touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(State().mousePressed);
  EXPECT_FALSE(State().mouseReleased);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"down"}));
  Frame();
  ASSERT_EQ(State().touches.size(), 1u);
  EXPECT_EQ(State().touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(State().mouseReleased);
  EXPECT_FALSE(State().mouseHeld);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"down", "up", "click"}));

  // Two taps within one frame: each reaches the control, one after the other.
  log.calls.clear();
  for (int tap = 0; tap < 2; ++tap) {
    input.PointerDown({300, 600});
    input.PointerMove({302, 601});
    input.PointerUp({302, 601});
  }
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"down", "up", "click", "down", "up", "click"}));
  EXPECT_TRUE(State().touches.empty());
}

TEST_F(WindowInputTest, TypedTextAndAScriptArriveWithTheMouse) {
  std::string error;
  auto script = engine::ScriptedInput::Parse("{\"t\": 0, \"press\": \"StartButton\"}\n", &error);
  ASSERT_TRUE(script) << error;
  window::WindowInput mixed(std::make_unique<engine::ScriptedInput>(std::move(*script)), &overlay);
  world.SetInputSource(&mixed);
  mixed.TypeCharacter(U'C');
  mixed.TypeCharacter(0x00E9);  // é
  mixed.PointerDown({5, 5});
  Frame();
  EXPECT_EQ(State().typedText, "C\xC3\xA9");
  EXPECT_TRUE(engine::Input::WasControlPressed("StartButton"));
  EXPECT_EQ(State().touches.size(), 1u);
  Frame();
  EXPECT_TRUE(State().typedText.empty());
}

TEST_F(WindowInputTest, AnInterstitialCoversTheScreenTakesEveryPressAndClosesWithItsButton) {
  ads.showInterstitial();
  Frame();
  ASSERT_EQ(ads.CurrentAd(), Ad::Interstitial);
  EXPECT_TRUE(window::AdOverlay::CoversScreen());
  // The panel fills the screen.
  Vec2 lo(1e9f), hi(-1e9f);
  for (const engine::UIQuad& q : list.quads) {
    lo = glm::min(lo, q.min);
    hi = glm::max(hi, q.max);
  }
  EXPECT_EQ(lo, Vec2(0));
  EXPECT_EQ(hi, Vec2(720, 1280));

  input.PointerDown({360, 640});
  input.PointerUp({360, 640});
  Frame();
  EXPECT_TRUE(State().touches.empty()) << "a press on the ad reached the game";
  EXPECT_EQ(ads.CurrentAd(), Ad::Interstitial);

  input.PointerDown(TopRight());
  input.PointerMove(TopRight() - Vec2(200, 0));
  input.PointerUp(TopRight() - Vec2(200, 0));
  Frame();
  EXPECT_EQ(ads.CurrentAd(), Ad::None);
  EXPECT_EQ(interstitialsClosed, 1);
  EXPECT_TRUE(State().touches.empty());
}

TEST_F(WindowInputTest, ARewardedVideoSkipsDuringItsCountdownAndClosesAfterIt) {
  ads.showRewardedVideo();
  Frame();
  // Close is not offered yet: a press where it will be does nothing.
  overlay.HandleControls({window::AdOverlay::kCloseButton});
  EXPECT_EQ(ads.CurrentAd(), Ad::Rewarded);
  input.PointerDown(BottomMiddle());
  input.PointerUp(BottomMiddle());
  Frame();
  EXPECT_EQ(ads.CurrentAd(), Ad::None);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], VNRewardedAdResult::Skipped);

  // Close once the countdown has run out (by name first, as a script presses it: too early).
  ads.rewardedAdResultCallback = [this](VNRewardedAdResult r) { results.push_back(r); };
  ads.showRewardedVideo();
  Frame();
  overlay.HandleControls({window::AdOverlay::kCloseButton});
  EXPECT_EQ(ads.CurrentAd(), Ad::Rewarded);
  while (window::AdOverlay::VideoSecondsLeft() > 0) Frame(0.05f);
  ASSERT_EQ(ads.CurrentAd(), Ad::Rewarded) << "the end card has time to be pressed";
  input.PointerDown(BottomMiddle());
  input.PointerUp(BottomMiddle());
  Frame(0);
  EXPECT_EQ(ads.CurrentAd(), Ad::None);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], VNRewardedAdResult::Finished);
}

TEST_F(WindowInputTest, TheBannerOpensItsPageWhenTappedAndThePageCloses) {
  ads.loadBanner();
  Frame();
  ASSERT_TRUE(ads.IsBannerShown());
  EXPECT_FALSE(list.quads.empty());
  EXPECT_FALSE(window::AdOverlay::CoversScreen());
  // Above the strip the game gets the press.
  input.PointerDown({360, 600});
  input.PointerUp({360, 600});
  Frame();
  EXPECT_EQ(State().touches.size(), 1u);
  Frame();  // the quick tap's release reaches the game a frame after its press
  EXPECT_FALSE(ads.IsBannerFullScreen());
  input.PointerDown({360, 20});
  input.PointerUp({360, 20});
  Frame();
  EXPECT_TRUE(ads.IsBannerFullScreen());
  overlay.HandleControls({window::AdOverlay::kBannerCloseButton});
  EXPECT_FALSE(ads.IsBannerFullScreen());
}

}  // namespace
