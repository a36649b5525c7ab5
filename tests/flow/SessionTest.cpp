// The session spine in-process on the real scenes: start, level end, retry and next, and
// the session's one-time markers, with the bot replaced by exact presses.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "candles/PriceManager.h"
#include "core/ControlNames.h"
#include "core/EventManager.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "core/widgets/CameraRig.h"
#include "core/widgets/CurrencyUI.h"
#include "flow/GameBoot.h"
#include "flow/GameScenes.h"
#include "flow/SessionManager.h"
#include "persistence/LevelLoader.h"
#include "persistence/PersistentManagerRoot.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Slider.h"
#include "support/GameSessionFixture.h"
#include "ui/UIManager.h"

namespace {

using SessionTest = testsupport::GameSessionFixture;

TEST_F(SessionTest, LevelEndWithoutABetterScoreShowsTheMarkerAndSavesTheNextLevel) {
  // A stored best no chain of level 1 can reach.
  testsupport::WriteText(data.Path() / "Saves" / "app_data.dat", R"({"playerHighScore": 100000})");
  Boot();
  SessionManager* session = SessionManager::Instance();
  EXPECT_TRUE(session->IsWaitingForStartInput());
  RunToCard();
  // No new best: the marker's view instead of confetti; the tower counts up to the chain.
  auto* raiser = engine::World::Current().FindObjectOfType<CameraRaiser>();
  ASSERT_NE(raiser, nullptr);
  EXPECT_EQ(raiser->LiveCamera(), "highscore");
  EXPECT_EQ(engine::World::Current().FindObjectOfType<ConfettiHandler>()->Pops(), 0);
  auto* counter = engine::World::Current().FindGameObject("Count")->GetComponent<engine::Text3D>();
  const int chainWorth = engine::TruncateToInt(PriceManager::Instance()->GetRawPrice());
  EXPECT_GT(chainWorth, 0);
  EXPECT_EQ(counter->Text(), std::to_string(chainWorth));
  EXPECT_NE(SaveFile().find("\"levelNumber\":2"), std::string::npos);
  EXPECT_EQ(UIManager::Instance()->WinCanvasShownCount(), 1);
}

TEST_F(SessionTest, CoinsOnTopOfTheMostMoneyAnIntHoldsShowThatMost) {
  testsupport::WriteText(data.Path() / "Saves" / "app_data.dat", R"({"coin": 2147483000})");
  Boot();
  EventManager::OnCoinCollected(1000);
  auto* currency = engine::World::Current().FindObjectOfType<CurrencyUI>();
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(currency->currencyText->text(), "2147483647 $");
}

TEST_F(SessionTest, RetryRebuildsTheSceneWithOneListenerPerEventAndSavesNothing) {
  Boot();
  const std::string before = SaveFile();
  auto counts = [] {
    return std::vector<size_t>{EventManager::SessionLost.ListenerCount(),
                               EventManager::CoinCollected.ListenerCount(),
                               EventManager::LevelCompleted.ListenerCount(),
                               EventManager::NextClicked.ListenerCount(),
                               EventManager::RetryClicked.ListenerCount(),
                               EventManager::UpgradePurchased.ListenerCount()};
  };
  const std::vector<size_t> firstScene = counts();
  // The session listens to each; the price tag also hears a lost level, the level label and
  // the settings button a completed one.
  EXPECT_EQ(firstScene, (std::vector<size_t>{2, 1, 3, 1, 1, 1}));
  EventManager::OnRetryClicked();
  ASSERT_TRUE(StepToNextScene());
  EXPECT_EQ(counts(), firstScene);
  EXPECT_EQ(SaveFile(), before);
}

TEST_F(SessionTest, ForcedBrandPopupShowsOncePerLevelNumber) {
  Boot(R"({"brand_name_level": 1, "brand_offer_freq": 1})");
  EXPECT_TRUE(UIManager::Instance()->BrandingPopupShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Force_Brand1", 0), 1);
  EventManager::OnRetryClicked();
  ASSERT_TRUE(StepToNextScene());
  EXPECT_FALSE(UIManager::Instance()->BrandingPopupShown());
}

TEST_F(SessionTest, InterstitialOnNextIsRequestedAndTheNextLevelLoadsInTheSameFrame) {
  Boot(R"({"interstitial_trigger_on_level_end": false, "first_interstitial_level": 0,
           "android_interstitial_interval": 0, "sim_ad_ready_delay": 0.1})");
  RunToCard();
  // The card shows its TAKE button only after a delay.
  ASSERT_TRUE(StepUntil([] { return Shown(ControlNames::kNextButton); }));
  presses.Press(ControlNames::kNextButton);
  Step(1);
  EXPECT_EQ(VNAdvertisementManager::Instance().CurrentAd(),
            VNAdvertisementManager::Ad::Interstitial);
  LevelLoader* loader = engine::World::Current().FindObjectOfType<LevelLoader>();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->IsLoading());
}

TEST_F(SessionTest, GameSceneOpenedAloneMakesARootThatDoesNotLoadALevel) {
  std::string error;
  ASSERT_TRUE(game.Load(BootOptions{}, &error)) << error;
  world = std::make_unique<engine::World>();
  VNAdvertisementManager::Instance().Reset();  // a fresh network, as GameBoot::Start makes it
  GameScenes::Register(game.Content());
  world->LoadSceneNow(GameScenes::kGameScene);
  auto* root = world->FindObjectOfType<PersistentManagerRoot>();
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->isUsingPreloadScene);
  engine::Ref<SessionManager> session(SessionManager::Instance());
  Step(30);
  EXPECT_TRUE(session) << "no level load replaced the scene";
  EXPECT_FALSE(world->FindObjectOfType<LevelLoader>()->IsLoading());
}

}  // namespace

namespace {

TEST_F(SessionTest, TheFirstLoadShowsTheLoadingScreenForItsMinimumThenTheLevelClosesIt) {
  testsupport::WriteText(data.Path() / "remote_config.json",
                         R"({"android_loading_duration": 2, "sim_ad_ready_delay": 0.5})");
  std::string error;
  ASSERT_TRUE(game.Load(BootOptions{}, &error)) << error;
  world = std::make_unique<engine::World>();
  game.Start();
  Step(60);  // one second in
  engine::GameObject* screen = world->FindGameObject("LoadingCanvas");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->ActiveInHierarchy());
  auto* bar = world->FindGameObject("LoadingBar")->GetComponent<engine::Slider>();
  EXPECT_GT(bar->Value(), 0.3f);
  EXPECT_LT(bar->Value(), 0.7f);
  // The ad banner waits for the level: nothing covers the loading screen.
  VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  ASSERT_TRUE(StepUntil([&] { return ads.IsInitialized(); }, 240));
  EXPECT_FALSE(ads.IsBannerShown());
  // The bar fills evenly and is full by the time the level opens, not at nine tenths.
  float fill = bar->FillShare();
  ASSERT_TRUE(StepUntil([&] {
    EXPECT_GE(bar->FillShare(), fill);
    fill = bar->FillShare();
    return SessionManager::Instance() != nullptr;
  }));
  EXPECT_FLOAT_EQ(fill, 1);
  EXPECT_GE(world->clock().unscaledTime, 2.0);
  Step(2);
  EXPECT_FALSE(screen->ActiveInHierarchy());
  EXPECT_TRUE(ads.IsBannerShown());
}

}  // namespace
