// The level-complete card's offer bar: how it fills and which completed offer it presents.
#include <gtest/gtest.h>

#include "candles/CandleAssets.h"
#include "core/ControlNames.h"
#include "levelend/CardFixture.h"
#include "levelend/CardSprites.h"
#include "platform/render/MeshFilter.h"
#include "progression/RenderTextureController.h"

namespace {

using cardtest::CardFixture;

// Drives the level-complete card through one table of offers and checks both the moving bar and
// what is left showing. Each row becomes the WinCanvasArgs for one card: Show hands them over, the
// start of the fill is checked, two seconds are run, and then the end state is read. The nulls in
// a row act as switches, telling the test body which checks apply. A separate test follows one
// presented offer up to the moment it is declined.
struct OfferCase {
  const char* name;
  const char* mesh;
  // Target of the fill as a share of the bar; the row with no progress passes -1, and there the
  // bar must not run.
  float fill;
  bool candle, glitter, wick;
  // What shows once the bar has filled.
  float silhouette;
  const char* percent;  // null: the bar never runs
  const char* event;    // null: nothing is presented
  // The stored index of the offered item. The wick's key is not set, so its event carries -1; rows
  // that present nothing leave 0, which is not compared.
  int eventLevel;
  // True when the offer is shown as a rendered mesh, false when it is a flat picture or nothing at
  // all.
  bool model;
  // Compared only when model is set: 1 for a candle, 2 for a wick.
  float modelScale;
};

// Joins the card fixture to the table, so each row runs as a test of its own on a newly built
// fixture.
class WinCanvasOffer : public CardFixture, public testing::WithParamInterface<OfferCase> {};

// The rows with two claimable offers fix the order of choice: the candle wins over the glitter and
// over the wick.
TEST_P(WinCanvasOffer, FillsTheBarAndPresentsTheFirstClaimableOffer) {
  const OfferCase& c = GetParam();
  // The two stored numbers differ, so an event that took its level from the wrong key would show
  // up.
  engine::PlayerPrefs::SetInt("Last_Collected_Candle_Index", 3);
  engine::PlayerPrefs::SetInt("Last_Collected_Glitter_Index", 2);
  WinCanvasArgs args = Earnings(50);
  args.renderedMesh = c.mesh;
  args.rarityImage = "rarity_rare";
  // The bar starts part full at a value no row uses as its target, so a bar that starts at its end
  // or never moves is caught.
  args.lastFillAmount = 0.25f;
  args.fillAmount = c.fill;
  args.candleOfferClaimable = c.candle;
  args.glitterOfferImage = "shop_glitter_gold";
  args.glitterRarityImage = "rarity_epic";
  args.glitterClaimable = c.glitter;
  args.wickClaimable = c.wick;
  Show(args);
  const bool runs = c.percent != nullptr;
  EXPECT_EQ(win->blocker->ActiveSelf(), runs) << "presses wait while the bar fills";
  // Only a running bar starts at the previous amount. A bar that does not run is expected at 0
  // after the wait, not at 0.25.
  if (runs) {
    EXPECT_FLOAT_EQ(win->offerImage->fillAmount, 0.25f);
  }

  Run(2);  // a second's pause, half a second's fill
  EXPECT_FALSE(win->blocker->ActiveSelf());
  EXPECT_FLOAT_EQ(win->unfilledOfferImage->fillAmount, c.silhouette);
  EXPECT_FLOAT_EQ(win->offerImage->fillAmount, runs ? c.fill : 0.0f);
  // The text is the fill in whole percent: 0.125 is 12.5, a half, and rounds to the even 12,
  // giving "%12".
  EXPECT_EQ(win->offerPercent->text(), runs ? c.percent : "");

  const bool presented = c.event != nullptr;
  EXPECT_EQ(win->rewardedOfferCanvas->ActiveSelf(), presented);
  EXPECT_EQ(win->renderTextureController->gameObject().ActiveSelf(), c.model);
  EXPECT_EQ(win->renderImageObj->ActiveSelf(), c.model);
  // Picture and model exclude each other: a presented glitter uses the image, a presented candle
  // or wick the render texture.
  EXPECT_EQ(win->rewardedOfferImage->Enabled(), presented && !c.model);
  const auto& events = Kestrine::Recorded();
  // All three names are counted, not just the expected one, so a second claimable offer reported
  // beside the chosen one fails the test.
  for (const char* name : {"candle_offer", "glitter_offer", "wick_offer"}) {
    EXPECT_EQ(EventsNamed(name), presented && std::string(name) == c.event ? 1 : 0) << name;
  }
  if (presented) {
    // back() is reached only when an event is expected.
    EXPECT_EQ(events.back().level, c.eventLevel);
    EXPECT_TRUE(events.back().params.empty());
    // The badge of what is offered: the glitter's own, else the candle's.
    const bool glitter = std::string(c.event) == "glitter_offer";
    EXPECT_EQ(win->rewardedOfferRarityImage->sprite,
              GameSprites::RarityBadge(glitter ? "rarity_epic" : "rarity_rare"));
  }
  if (c.model) {
    RenderTextureController& preview = *win->renderTextureController;
    // rfind with position 0 can match only at the very start, so this is a prefix test:
    // "wick_braided" is looked up among the wick meshes, "candle_star" among the candle meshes.
    EXPECT_EQ(preview.meshFilter->SharedMesh(), std::string(c.mesh).rfind("wick_", 0) == 0
                                                    ? CandleAssets::WickMesh(c.mesh)
                                                    : CandleAssets::CandleMesh(c.mesh));
    EXPECT_EQ(preview.meshFilter->transform().LocalScale(), engine::Vec3(c.modelScale));
  }
}

// The candle's index is stored as 3, the glitter's as 2, the wick's not at all.
INSTANTIATE_TEST_SUITE_P(
    Offers, WinCanvasOffer,
    testing::Values(OfferCase{"OnlyTheSilhouetteWithoutProgress", "candle_star", -1, true, false,
                              false, 1, nullptr, nullptr, 0, false, 1},
                    OfferCase{"CandleBeforeWick", "candle_star", 1, true, false, true, 1, "%100",
                              "candle_offer", 3, true, 1},
                    OfferCase{"CandleBeforeGlitter", "candle_heart", 1, true, true, false, 1,
                              "%100", "candle_offer", 3, true, 1},
                    OfferCase{"GlitterPicture", "candle_star", 1, false, true, false, 1, "%100",
                              "glitter_offer", 2, false, 1},
                    OfferCase{"WickModelLarger", "wick_braided", 1, false, false, true, 1, "%100",
                              "wick_offer", -1, true, 2},
                    OfferCase{"NoMeshNoGlitterOffer", "", 1, false, true, false, 0, nullptr,
                              nullptr, 0, false, 1},
                    OfferCase{"NothingClaimableHalvesToEven", "candle_star", 0.125f, false, false,
                              false, 1, "%12", nullptr, 0, false, 1}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// The decline button has to stay away for about two seconds after the offer appears, and pressing
// it must take away the offer and its preview only.
TEST_F(CardFixture, APresentedOfferCanBeDeclinedAfterTheDelay) {
  WinCanvasArgs args = Earnings(50);
  args.renderedMesh = "candle_star";
  args.fillAmount = 1;
  args.candleOfferClaimable = true;
  Show(args);
  // The wait starts from the frame that presents the offer, not from Show, because the bar's pause
  // and fill come first.
  ASSERT_TRUE(StepUntil([&] { return win->rewardedOfferCanvas->ActiveSelf(); }));
  EXPECT_FALSE(win->rewardedLoseItButton->ActiveSelf());
  // The two runs bracket the delay: still hidden after 1.9 s, visible by 2.1 s.
  Run(1.9f);
  EXPECT_FALSE(win->rewardedLoseItButton->ActiveSelf());
  Run(0.2f);
  ASSERT_TRUE(win->rewardedLoseItButton->ActiveSelf());
  Press(ControlNames::kOfferDeclineButton);
  EXPECT_FALSE(win->rewardedOfferCanvas->ActiveSelf());
  EXPECT_FALSE(win->renderTextureController->gameObject().ActiveSelf());
  EXPECT_EQ(raised.next, 0) << "declining the offer keeps the card";
}

}  // namespace
