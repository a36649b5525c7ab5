#include "levelend/LevelEndCards.h"

#include <string>

#include "core/ControlNames.h"
#include "core/widgets/GameSprites.h"
#include "core/widgets/ScaleToFit.h"
#include "core/widgets/ScreenKit.h"
#include "levelend/CardSprites.h"
#include "levelend/FailCanvasController.h"
#include "levelend/PreviewImage.h"
#include "levelend/WinCanvasController.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/RenderTextureController.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
using namespace ScreenKit;

namespace {

const Color kGold{1.0f, 0.8f, 0.25f, 1};
const Color kSilhouette{0.84f, 0.8f, 0.76f, 1};
// TAKE: the plain way on, a light face that reads as a button beside the green video one.
const Color kTakeFace{1.0f, 0.97f, 0.92f, 1};
// Dark enough that the wall and the street behind the card stay out of its way.
const Color kCardShade{0.05f, 0.03f, 0.1f, 0.62f};
// Far below the level, out of every other camera's view.
const engine::Vec3 kPreviewPlace{0, -5000, 0};
constexpr int kPreviewPixels = 512;

// Layout is in canvas units about the middle of the parent, y up.
GameObject& Place(const char* name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& object = Node(name, parent);
  RectOf(object).Anchor({0.5f, 0.5f}, size, position);
  return object;
}

Text& TextAt(const char* name, GameObject& parent, const std::string& text, float fontSize,
             Color color, Vec2 position, Vec2 size) {
  Text& label = Place(name, parent, position, size).AddComponent<Text>(text);
  label.fontSize = fontSize;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

// The cards are laid out in a box of this size, scaled down to fit a screen of another shape
// with room left below for the ad banner.
const Vec2 kCardBox{1080, 1500};
const Vec2 kCardBoxMargin{0, 90};
// Larger than any screen around a box scaled down to fit it.
const Vec2 kCoverSize{8000, 8000};

// A box for a card's content, centred on the screen and scaled to fit it.
engine::RectTransform& CardBox(GameObject& card) {
  engine::RectTransform& box = RectOf(card).Anchor({0.5f, 0.5f}, kCardBox);
  card.AddComponent<ScaleToFit>(kCardBoxMargin);
  return box;
}

// A picture over the whole screen, whatever the box it hangs in, that keeps presses from
// reaching whatever is below.
GameObject& Cover(const char* name, GameObject& parent, Color color) {
  GameObject& cover = Node(name, parent);
  RectOf(cover).Anchor({0.5f, 0.5f}, kCoverSize);
  Picture(cover, nullptr, color, true);
  return cover;
}

template <class T>
GameObject& PressButton(const char* name, GameObject& parent, Vec2 position, Vec2 size, Color face,
                        T& target, void (T::*method)()) {
  GameObject& button = Place(name, parent, position, size);
  Panel(button, face, true);
  button.AddComponent<engine::Button>().AddListener(target, method);
  return button;
}

// A video sign and a caption side by side on a button face.
Text& VideoCaption(GameObject& button, const std::string& caption, float width) {
  Picture(Place("Video", button, {-width * 0.5f + 70, 0}, {96, 96}), GameSprites::VideoIcon(),
          kWhite);
  return TextAt("Caption", button, caption, 80, kWhite, {40, 0}, {width - 180, 140});
}

// Five zones over 400 units: x2 | x3 | x5 | x3 | x2, as WinCanvasController reads the arrow.
void MultiplierBar(GameObject& panel, WinCanvasController& win) {
  GameObject& bar = Place("MultiplierBar", panel, {0, -40}, {400, 64});
  bar.transform().SetLocalScale({2, 2, 1});  // the arrow keeps its units; the bar shows large
  // Corners no rounder than the square zones inside, at the bar's scale.
  Panel(Place("Frame", bar, {0, 0}, {414, 78}), kInk, false).borderScale = 0.25f;
  struct Zone {
    float from, to;
    int multiplier;
    Color color;
  };
  const Zone zones[] = {{-200, -130, 2, kPurple},
                        {-130, -45, 3, kOrange},
                        {-45, 45, 5, kGreen},
                        {45, 130, 3, kOrange},
                        {130, 200, 2, kPurple}};
  for (const Zone& zone : zones) {
    const std::string caption = "<b>x" + std::to_string(zone.multiplier) + "</b>";
    GameObject& cell =
        Place("Zone", bar, {(zone.from + zone.to) * 0.5f, 0}, {zone.to - zone.from - 2, 64});
    Picture(cell, nullptr, zone.color);
    Label(cell, "Caption", caption, 30, kWhite);
  }
  GameObject& arrow = Place("Arrow", bar, {0, 24}, {36, 45});
  RectOf(arrow).pivot = {0.5f, 0};
  Picture(arrow, GameSprites::Pointer(), kWhite);
  win.multiplierArrowImage = RectOf(arrow);
}

// Below the panel, so that a level without an offer leaves no empty space on it.
void OfferBar(GameObject& card, WinCanvasController& win) {
  GameObject& offer = Place("Offer", card, {0, -470}, {440, 200});
  Image& silhouette = Picture(Place("OfferSilhouette", offer, {-100, 0}, {94, 164}),
                              GameSprites::CandleSilhouette(), Color{1, 1, 1, 0.85f});
  Image& fill = Picture(Place("OfferFill", offer, {-100, 0}, {94, 164}),
                        GameSprites::CandleSilhouette(), kOrange);
  for (Image* image : {&silhouette, &fill}) {
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Vertical;
    image->fillOrigin = int(engine::FillOrigin::Bottom);
    image->fillAmount = 0;  // nothing shows until an offer is given
  }
  win.unfilledOfferImage = silhouette;
  win.offerImage = fill;
  Text& percent = TextAt("OfferPercent", offer, "", 84, kWhite, {100, 0}, {260, 140});
  percent.alignment = engine::UITextAnchor::MiddleLeft;
  win.offerPercent = percent;
}

void EarningsPanel(GameObject& card, WinCanvasController& win) {
  GameObject& panel = Place("Panel", card, {0, 60}, {900, 760});
  Panel(panel, kCard, true);
  TextAt("Heading", panel, "<b>EARNINGS</b>", 60, kInk, {0, 300}, {800, 90});
  Picture(Place("CrystalIcon", panel, {-250, 180}, {130, 130}), GameSprites::Crystal(), kWhite);
  Text& earned = TextAt("AchievedScore", panel, "0", 150, kInk, {90, 180}, {520, 180});
  earned.alignment = engine::UITextAnchor::MiddleLeft;
  win.achievedScoreText = earned;
  GameObject& crystal = Place("CrystalPrefab", panel, {-250, 180}, {100, 100});
  win.crystalPrefab = Picture(crystal, GameSprites::Crystal(), kWhite);
  crystal.SetActive(false);

  MultiplierBar(panel, win);
  GameObject& claim = PressButton(ControlNames::kMultiplierButton, panel, {0, -220}, {620, 160},
                                  kGreen, win, &WinCanvasController::OnMultiplierClicked);
  win.multipliedScore = VideoCaption(claim, "0", 620);
  Picture(Place("Coin", claim, {230, 0}, {80, 80}), GameSprites::Coin(), kWhite);
  Breathe(claim, 1.05f, 0.6f);
}

void RewardedOffer(GameObject& card, WinCanvasController& win) {
  GameObject& offer = Node("RewardedOffer", card);
  RectOf(offer).Stretch();  // the card's box
  offer.AddComponent<engine::CanvasGroup>();
  Cover("Shade", offer, Color{0, 0, 0, 0.5f});
  GameObject& panel = Place("Panel", offer, {0, 0}, {960, 1180});
  Panel(panel, kCard, true);
  TextAt("Heading", panel, "<b>NEW ITEM!</b>", 96, kPurple, {0, 480}, {800, 130});
  GameObject& rays = Place("Rays", panel, {0, 110}, {760, 760});
  Picture(rays, GameSprites::Rays(), Color{1, 0.8f, 0.35f, 0.7f});
  Breathe(rays, 1.08f, 1.2f);  // the UI does not turn pictures; the light swells instead

  RenderTextureController& preview =
      RenderTextureController::Build("LevelEndPreview", kPreviewPlace, kPreviewPixels);
  win.renderTextureController = preview;
  GameObject& model = Place("ModelImage", panel, {0, 110}, {560, 560});
  model.AddComponent<PreviewImage>().texture = preview.Texture();
  model.SetActive(false);
  win.renderImageObj = model;
  Image& picture = Picture(Place("ItemImage", panel, {0, 110}, {420, 420}), nullptr, kWhite);
  picture.SetEnabled(false);
  win.rewardedOfferImage = picture;
  win.rewardedOfferRarityImage =
      Picture(Place("Rarity", panel, {290, 350}, {150, 150}), nullptr, kWhite);

  GameObject& claim = PressButton(ControlNames::kOfferClaimButton, panel, {0, -330}, {620, 160},
                                  kGreen, win, &WinCanvasController::OnOfferClaimClicked);
  VideoCaption(claim, "<b>CLAIM</b>", 620);
  Breathe(claim, 1.05f, 0.6f);
  GameObject& decline =
      PressButton(ControlNames::kOfferDeclineButton, panel, {0, -490}, {460, 100},
                  Color{0, 0, 0, 0}, win, &WinCanvasController::HideRewardedOfferUI);
  Label(decline, "Caption", "NO, THANKS", 56, Color{0.45f, 0.4f, 0.5f, 1});
  decline.SetActive(false);
  win.rewardedLoseItButton = decline;
  offer.SetActive(false);
  win.rewardedOfferCanvas = offer;
}

WinCanvasController& BuildWinCard(GameObject& canvas, GameSettings* settings) {
  GameObject& card = Node("WinCanvas", canvas);
  card.SetActive(false);  // wakes when first shown, with every field set
  CardBox(card);
  WinCanvasController& win = card.AddComponent<WinCanvasController>();
  win.gameSettings = settings;
  win.winCanvasGroup = card.AddComponent<engine::CanvasGroup>();
  win.crystalCount = 8;
  win.crystalTweenTime = 0.6f;
  win.crystalInterval = 0.08f;
  win.crystalMoveToTargetDelay = 0.2f;
  win.crystalWaitForAlphaDuration = 0.15f;
  win.crystalEndToFadeOutTime = 0.15f;
  win.totalScoreLerpDuration = 1.2f;

  Cover("Shade", card, kCardShade);
  Text& title = TextAt("Title", card, "<b>LEVEL COMPLETE!</b>", 100, kWhite, {0, 560}, {1040, 140});
  title.wrap = false;
  const float starX[] = {-160, 0, 160};
  const float starY[] = {680, 710, 680};
  const float starSize[] = {110, 150, 110};
  for (int i = 0; i < 3; ++i) {
    Picture(Place("Star", card, {starX[i], starY[i]}, Vec2(starSize[i])), GameSprites::Star(),
            kGold);
  }
  GameObject& best = Place("HighScore", card, {0, 470}, {800, 90});
  win.highScoreCanvasGroup = best.AddComponent<engine::CanvasGroup>();
  Label(best, "Caption", "<b>NEW BEST!</b>", 64, kGold);

  EarningsPanel(card, win);
  OfferBar(card, win);
  GameObject& take = PressButton(ControlNames::kNextButton, card, {0, -680}, {560, 130}, kTakeFace,
                                 win, &WinCanvasController::OnNextClicked);
  Text& takeCaption = Label(take, "Caption", "TAKE 0", 64, kInk);
  takeCaption.wrap = false;
  win.loseItText = takeCaption;
  take.SetActive(false);
  win.loseItButton = take;

  RewardedOffer(card, win);
  GameObject& blocker = Cover("Blocker", card, Color{0, 0, 0, 0});
  blocker.SetActive(false);
  win.blocker = blocker;
  return win;
}

FailCanvasController& BuildFailCard(GameObject& canvas) {
  GameObject& card = Node("FailCanvas", canvas);
  card.SetActive(false);
  CardBox(card);
  FailCanvasController& fail = card.AddComponent<FailCanvasController>();
  fail.failCanvasGroup = card.AddComponent<engine::CanvasGroup>();
  Cover("Shade", card, kShade);
  TextAt("Title", card, "<b>LEVEL FAILED</b>", 110, kWhite, {0, 560}, {1040, 160});
  GameObject& panel = Place("Panel", card, {0, 60}, {800, 700});
  Panel(panel, kCard, true);
  Picture(Place("Candle", panel, {0, 70}, {190, 332}), GameSprites::CandleSilhouette(),
          kSilhouette);
  TextAt("Reason", panel, "<b>OUT OF CANDLES</b>", 64, kInk, {0, -220}, {760, 100});
  GameObject& retry = PressButton(ControlNames::kRetryButton, card, {0, -480}, {620, 160}, kOrange,
                                  fail, &FailCanvasController::OnRetryClicked);
  Picture(Place("Icon", retry, {-220, 0}, {100, 100}), GameSprites::RetryIcon(), kWhite);
  TextAt("Caption", retry, "<b>RETRY</b>", 80, kWhite, {40, 0}, {440, 140});
  Breathe(retry, 1.05f, 0.6f);
  return fail;
}

}  // namespace

LevelEndCards BuildLevelEndCards(GameObject& canvas, GameSettings* settings) {
  LevelEndCards cards;
  cards.win = &BuildWinCard(canvas, settings);
  cards.fail = &BuildFailCard(canvas);
  return cards;
}
