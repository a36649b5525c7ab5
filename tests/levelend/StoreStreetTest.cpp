// The store street and the brand in the real game scene: which button each store offers,
// buying with money or videos, where the chain's candles land, the sales texts, and the
// brand name on the sign, the stores and in the naming popup.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "candles/PriceManager.h"
#include "core/ControlNames.h"
#include "core/GameSettings.h"
#include "flow/GameBoot.h"
#include "flow/SessionManager.h"
#include "levelend/BrandFonts.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BrandingCanvasController.h"
#include "levelend/BusinessController.h"
#include "levelend/StoreSaleBounce.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progression/UpgradeManager.h"
#include "support/GameSessionFixture.h"

namespace {

// An empty reference counts as off, so a false result does not prove that the object exists. What
// is asked is the object's own switch, not whether its parents are active.
bool IsOn(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
bool IsOn(const engine::Ref<engine::Text3D>& text) {
  return text && text->gameObject().ActiveSelf();
}

// Runs the street inside the loaded game with four stores of known prices, sales shares and video
// counts. Tests write money and purchases straight into the live save record, call
// RefreshStoreState so the street shows them, and then read the buttons, texts and stores. Presses
// go through Press and take effect only after EnableButtons.
class StoreStreetTest : public testsupport::GameSessionFixture {
 protected:
  void SetUp() override {
    BootOptions options;
    AdSimulation ads;  // videos are ready at once and finish quickly
    ads.readyDelay = 0;
    ads.adDuration = 0.1f;
    options.ads = ads;
    LoadGame("{}", options);
    // The settings exist once the game is loaded and are changed before it starts, so the scene
    // comes up with these numbers. Each list is indexed by store.
    GameSettings& settings = *game.Content().settings;
    settings.storePrices = {500, 1500, 4000, 10000};
    settings.storeMultipliers = {0.25f, 0.5f, 0.75f, 1};
    settings.storeRewardedNeeded = {2, 3, 4, 5};
    StartGame();
    session = SessionManager::Instance();
    business = world->FindObjectOfType<BusinessController>();
    ASSERT_NE(business, nullptr);
    // The save system's own data, not a copy: what a test writes here is what the street reads,
    // and purchases show up here.
    record = &world->FindObjectOfType<PersistentManagerRoot>()->GetSaveSystem().Data();
  }
  void Press(const std::string& name) {
    presses.Press(name);
    // One frame lets the game handle the press. Anything slower, such as a video, needs StepUntil
    // afterwards.
    Step(1);
  }

  SessionManager* session = nullptr;
  BusinessController* business = nullptr;
  SaveData* record = nullptr;
};

TEST_F(StoreStreetTest, AStoreOffersBuyingFromItsExactPriceAndAVideoBelowIt) {
  struct Case {
    int money;
    int store;
    bool buyShown;
    std::string counter;  // the video button's, when it shows
    std::string price;
  };
  // Store 1 costs 1500: with exactly that the buy button shows, with 1499 the video button does.
  // The price text stays either way.
  const std::vector<Case> cases = {
      {1500, 1, true, "", "1,500"},
      {1499, 1, false, "1/3", "1,500"},
      {0, 0, false, "0/2", "500"},
      {10000, 3, true, "", "10,000"},
  };
  // One video already watched for store 1, which needs three, hence its counter of 1/3.
  record->rewardedWatchedForStore = {0, 1, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE("money " + std::to_string(c.money) + ", store " + std::to_string(c.store));
    record->coin = c.money;
    // Writing the money changes nothing on the street by itself; the refresh picks the buttons
    // anew.
    business->RefreshStoreState();
    const size_t s = size_t(c.store);
    // Each store has two neighbouring buttons: video at 2s, buy at 2s + 1. For store 3 these are 6
    // and 7, and exactly one of the pair shows while the store is unsold.
    EXPECT_EQ(IsOn(business->buttons[2 * s + 1]), c.buyShown);
    EXPECT_EQ(IsOn(business->buttons[2 * s]), !c.buyShown);
    if (!c.buyShown) {
      EXPECT_EQ(business->rewardedAmountTexts[s]->Text(), c.counter);
    }
    EXPECT_TRUE(IsOn(business->priceTexts[s]));
    EXPECT_EQ(business->priceTexts[s]->Text(), c.price);
    EXPECT_FALSE(IsOn(business->stores[s]));
  }
}

TEST_F(StoreStreetTest, ABoughtStoreGrowsInAndItsButtonsAndPriceGo) {
  // More than the dearest store costs, so a missing button can only come from the store being
  // owned, not from a lack of money.
  record->coin = 100000;
  record->storesBought = {2};
  business->RefreshStoreState();
  EXPECT_TRUE(IsOn(business->stores[2]));
  // Store 2's pair: 4 is the video button, 5 the buy button.
  EXPECT_FALSE(IsOn(business->buttons[4]));
  EXPECT_FALSE(IsOn(business->buttons[5]));
  EXPECT_FALSE(IsOn(business->priceTexts[2]));
  EXPECT_TRUE(IsOn(business->buttons[1]));  // the others still sell
  // The store is switched on at once but grows over time; sixty frames take it to its full scale
  // of 3.5.
  Step(60);
  EXPECT_NEAR(business->stores[2]->transform().LocalScale().x, 3.5f, 1e-3f);
}

TEST_F(StoreStreetTest, BuyingWithMoneyPaysOnceAndRefreshesTheUpgradeButtons) {
  // Exactly the price of store 1, so one payment leaves 0.
  record->coin = 1500;
  record->firstStackLevel = 2;
  record->bonusLevel = 1;
  // The sevens differ from the record's levels of 2 and 1, so the later checks pass only if the
  // purchase itself hands the record's levels to the upgrade buttons.
  UpgradeManager::Instance()->SetUpgradeData(7, 7, 0);  // what they showed before the purchase
  business->RefreshStoreState();
  Press(std::string(ControlNames::kStoreBuyButton) + "1");
  EXPECT_EQ(record->coin, 1500) << "the street takes presses only once it is on screen";
  business->EnableButtons();
  Press(std::string(ControlNames::kStoreBuyButton) + "1");
  EXPECT_EQ(record->coin, 0);
  EXPECT_EQ(record->storesBought, std::vector<int>{1});
  EXPECT_TRUE(IsOn(business->stores[1]));
  EXPECT_FALSE(IsOn(business->buttons[3]));
  EXPECT_EQ(UpgradeManager::Instance()->GetThrowLevel(), 2);
  EXPECT_EQ(UpgradeManager::Instance()->GetBonusLevel(), 1);
  // The purchase must be in the save file right away, without a level end or shutdown to write it.
  // The search is for exact text, so a change in the file's spacing would break it too.
  EXPECT_NE(
      testsupport::ReadText(data.Path() / "Saves" / "app_data.dat").find("\"storesBought\":[1]"),
      std::string::npos);

  // Nothing more is paid: the same store again, a store beyond the money, or any store
  // while the street's buttons are off.
  record->coin = 5000;
  // Price 0 rules out money as the reason for the refusal: the store is already owned. The next
  // call is one coin short, 5001 against 5000.
  business->BuyStore(1, 0);
  business->BuyStore(3, 5001);
  business->RefreshStoreState();
  business->DisableButtons();
  // Store 0 costs 500 and the player has 5000, so only the disabled buttons stand in the way.
  Press(std::string(ControlNames::kStoreBuyButton) + "0");
  EXPECT_EQ(record->coin, 5000);
  EXPECT_EQ(record->storesBought, std::vector<int>{1});
}

TEST_F(StoreStreetTest, EnoughVideosGetAStoreForNothing) {
  // No money at all, so the store can only come from the two videos it needs.
  record->coin = 0;
  business->RefreshStoreState();
  business->EnableButtons();
  const std::string video = std::string(ControlNames::kStoreVideoButton) + "0";
  Press(video);
  // The video takes time to play, and the count rises only when it is done, so the test waits on
  // the record rather than on a number of frames.
  ASSERT_TRUE(StepUntil([&] { return record->rewardedWatchedForStore[0] == 1; }));
  EXPECT_EQ(business->rewardedAmountTexts[0]->Text(), "1/2");
  Step(30);
  Press(video);
  // The second video completes the count and buys the store by itself; no further press is needed.
  ASSERT_TRUE(StepUntil([&] { return !record->storesBought.empty(); }));
  EXPECT_EQ(record->storesBought, std::vector<int>{0});
  EXPECT_EQ(record->coin, 0);
  EXPECT_TRUE(IsOn(business->stores[0]));
  EXPECT_FALSE(IsOn(business->buttons[0]));
}

TEST_F(StoreStreetTest, TheChainsCandlesAreSharedOutOverTheBoughtStores) {
  struct Case {
    std::vector<int> bought;
    int candles;
    std::vector<int> points;  // index into the landing points per candle; -1: the origin
  };
  // Store s owns landing points 4s to 4s + 3. The candles are dealt out in blocks, in the order
  // the stores were bought, each block being the even share rounded up: ten over three stores go
  // 4, 4, 2, and three over stores 2 and 0 go 2, 1, giving points 8, 9, 0. A block larger than
  // four starts again at its store's first point, so store 3 with ten candles runs 12 to 15, twice
  // over, then 12, 13.
  const std::vector<Case> cases = {
      {{0, 1, 2}, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{3}, 10, {12, 13, 14, 15, 12, 13, 14, 15, 12, 13}},
      {{2, 0}, 3, {8, 9, 0}},
      {{}, 3, {-1, -1, -1}},
      {{1}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bought) + " with " + std::to_string(c.candles));
    record->storesBought = c.bought;
    const std::vector<engine::Vec3> got = business->GetCandlePoints(c.candles);
    ASSERT_EQ(got.size(), c.points.size());
    for (size_t j = 0; j < got.size(); ++j) {
      // With no store bought there is no landing point to choose, yet each candle still gets an
      // entry, so the result is as long as the candle count.
      const engine::Vec3 want = c.points[j] < 0
                                    ? engine::Vec3(0)
                                    : business->candleTweenPoints[size_t(c.points[j])]->Position();
      EXPECT_EQ(got[j], want) << "candle " << j;
    }
  }
}

TEST_F(StoreStreetTest, OnlyBoughtStoresSellWithTheirShareOfTheChain) {
  record->storesBought = {1};
  business->RefreshStoreState();
  // Lets the store finish growing in before the sale animations start on it.
  Step(60);
  business->BusinessAnimations();
  EXPECT_TRUE(IsOn(business->sellPriceTexts[1]));
  // Store 1's share is 0.5. The expected text comes from SalesText itself, so this checks which
  // price and share are used; the rounding has its own test below.
  EXPECT_EQ(business->sellPriceTexts[1]->Text(),
            BusinessController::SalesText(business->priceManager->GetRawPrice(), 0.5f));
  EXPECT_TRUE(business->stores[1]->GetComponentInChildren<StoreSaleBounce>()->IsPlaying());
  EXPECT_TRUE(business->stores[1]->GetComponentInChildren<engine::ParticleEffect>()->IsPlaying());
  for (size_t s : {0u, 2u, 3u}) EXPECT_FALSE(IsOn(business->sellPriceTexts[s])) << s;
}

TEST_F(StoreStreetTest, TheBrandNameShowsAsTypedOnTheSignTheStoresAndInThePopup) {
  // The name contains a formatting tag on purpose: a player's typing must appear letter for
  // letter, not turn the text red.
  const std::string name = "<color=red>Bob";
  auto* sign = world->FindObjectOfType<BrandNamingRenderer>();
  ASSERT_NE(sign, nullptr);
  sign->SetText(name, 2);
  // The visible text is compared, since a tag that was obeyed would be missing from it.
  EXPECT_EQ(sign->signText->VisibleText(), name);
  EXPECT_EQ(sign->signText->font, BrandFonts::Family(2));

  record->brandName = name;
  record->brandFontIndex = 2;
  business->RefreshStoreState();
  for (const auto& text : business->brandNameTexts) {
    EXPECT_EQ(text->VisibleText(), name);
    EXPECT_EQ(text->font, BrandFonts::Family(2));
  }

  // The argument makes the search include inactive objects; the popup is not open yet and is
  // switched on below.
  auto* popup = world->FindObjectOfType<BrandingCanvasController>(true);
  ASSERT_NE(popup, nullptr);
  popup->gameObject().SetActive(true);
  popup->SetBrandText(name);
  EXPECT_EQ(popup->inputField->textComponent->VisibleText(), name);

  // Any UTF-8, cut to what the sign fits.
  sign->SetText("Cérémonie des bougies", 0);
  // The cut is at 16 characters, not bytes: each accented letter takes two bytes in UTF-8, so the
  // kept part is 18 bytes long, and no letter is split.
  EXPECT_EQ(sign->signText->Text(), "Cérémonie des bo");
  popup->SetBrandText("Cérémonie des bougies");
  EXPECT_EQ(popup->inputField->text(), "Cérémonie des bo");
}

TEST_F(StoreStreetTest, SavingTheBrandKeepsTheFontPickedInThePopupNotTheOneShown) {
  auto* popup = world->FindObjectOfType<BrandingCanvasController>(true);
  auto* sign = world->FindObjectOfType<BrandNamingRenderer>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(sign, nullptr);
  struct Case {
    const char* name;
    int pressedFont;  // -1: none picked
    int savedFont;
  };
  // Without a press the saved font is 0, even though the popup shows font 2; a press on 3 saves 3.
  const std::vector<Case> cases = {{"Glow", -1, 0}, {"Ember & Co", 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup->gameObject().SetActive(true);  // as the UI coordinator opens it
    popup->SetBrandText(c.name);
    // Setting the font this way changes only what the popup shows. Were it also counted as a pick,
    // the first case would save 2.
    popup->SetBrandFont(2);  // the saved font is shown
    // One index names a font in two sets: UIFont for the popup's text and Family for the sign's 3D
    // text.
    EXPECT_EQ(popup->inputField->textComponent->font, BrandFonts::UIFont(2));
    if (c.pressedFont >= 0) {
      Press(std::string(ControlNames::kBrandFontButton) + std::to_string(c.pressedFont));
      EXPECT_EQ(popup->inputField->textComponent->font, BrandFonts::UIFont(c.pressedFont));
    }
    Press(ControlNames::kBrandSaveButton);
    // The name reaching the record marks the save as done; the font and the sign are read after
    // that.
    ASSERT_TRUE(StepUntil([&] { return record->brandName == c.name; }));
    EXPECT_EQ(record->brandFontIndex, c.savedFont);
    EXPECT_EQ(sign->signText->Text(), c.name);
    EXPECT_EQ(sign->signText->font, BrandFonts::Family(c.savedFont));
    Step(30);
  }
}

TEST(StoreAmountsTest, PricesReadWithGroupSeparatorsAndSalesRoundHalvesToEven) {
  // Separators fall every three digits from the right, and the minus sign is not a digit: -1500
  // gives -1,500, and 100000 gets no leading comma.
  const std::vector<std::pair<int, std::string>> prices = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1500, "1,500"},
      {1234567, "1,234,567"},
      {-1500, "-1,500"},
      {100000, "100,000"},
  };
  for (const auto& [amount, text] : prices) EXPECT_EQ(BusinessController::PriceText(amount), text);

  struct Sale {
    float totalPrice;
    float multiplier;
    const char* text;
  };
  // Quarters are exact in a float, so 250.5 and 251.5 are true ties. Rounding halves up would give
  // 251 for the first, and cutting off the fraction would give 251 for the second.
  const std::vector<Sale> sales = {
      {1000, 0.25f, "+250$"}, {1002, 0.25f, "+250$"},  // 250.5: down to the even 250
      {1006, 0.25f, "+252$"},                          // 251.5: up to the even 252
      {34, 1, "+34$"},        {0, 0.5f, "+0$"},
  };
  for (const Sale& s : sales) {
    EXPECT_EQ(BusinessController::SalesText(s.totalPrice, s.multiplier), s.text)
        << s.totalPrice << " x " << s.multiplier;
  }
}

}  // namespace
