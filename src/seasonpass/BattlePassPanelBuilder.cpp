/*
 * Builds the whole season pass screen in code: a controller on an object of its own, and a canvas
 * that holds the header, the tier list and two popups. Each helper creates the objects for one
 * part and stores the pieces that must change later in the fields of a component, so the panel,
 * row view and popups are wired by the time the controller is returned. This code supplies no tier
 * data and no press handlers. Siblings created later lie over earlier ones, so the order of the
 * calls is part of the layout.
 */
#include "seasonpass/BattlePassPanelBuilder.h"

#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollRect.h"
#include "seasonpass/BattlePassInfoPanel.h"
#include "seasonpass/BattlePassPanel.h"
#include "seasonpass/BattlePassPanelController.h"
#include "seasonpass/BattlePassRowView.h"
#include "seasonpass/BattlePassSkipTierPopupPanel.h"
#include "seasonpass/BattlePassSprites.h"
#include "seasonpass/BattlePassUiKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace BattlePassUiKit;

namespace {

// Anchors are shares of the parent, with 0,0 at its bottom left. Offsets grow to the right and
// upward, so whatever hangs from a top anchor takes a negative y.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kTop{0.5f, 1};
// The track headings are the lowest part of the header: they hang 614 below the top and are 70
// tall, ending at 684. Anything placed lower needs a larger value here, or the list will cover it.
constexpr float kHeaderHeight = 700;  // the list starts below it
// A card is 400 wide, so its inner edge lies 290 - 200 = 90 from the track. The tier marker
// reaches 75, which leaves a gap of 15; widening either one uses that up.
constexpr float kCardOffset = 290;    // from the track to the middle of each reward card

const Color kNight{0.14f, 0.08f, 0.24f, 1};
const Color kTrack{0.27f, 0.2f, 0.4f, 1};
const Color kCream{1.0f, 0.97f, 0.91f, 1};
const Color kMessageShadow{0.05f, 0.02f, 0.1f, 0.45f};

// Turns a picture into a gauge that shows only the share given by fillAmount. It starts at 0, so
// it stays empty until its owner sets an amount. The meaning of `origin` depends on `method`: 0 is
// the left end for a horizontal fill.
engine::Image& Filled(GameObject& object, std::shared_ptr<engine::Sprite> sprite, Color color,
                      engine::FillMethod method, int origin) {
  engine::Image& image = Picture(object, std::move(sprite), color);
  image.type = engine::ImageType::Filled;
  image.fillMethod = method;
  image.fillOrigin = origin;
  image.fillAmount = 0;
  return image;
}

// A line across the row at its top or bottom edge that fills from the left.
engine::Image& Border(GameObject& row, const char* name, bool top) {
  GameObject& line = Place(name, row, top ? kTop : Vec2(0.5f, 0), {0, 8}, {0, top ? -2.0f : 2.0f});
  engine::RectTransform& rt = RectOf(line);
  rt.anchorMin = {0, top ? 1.0f : 0.0f};
  rt.anchorMax = {1, top ? 1.0f : 0.0f};
  // With the anchors stretched across the row, this x is a difference from the row's width, not a
  // width: a row 1080 wide gets a line of 1020, 30 short at each end. It replaces the width of 0
  // passed to Place.
  rt.sizeDelta = {-60, 8};
  return Filled(line, nullptr, kGold, engine::FillMethod::Horizontal, 0);
}

// Carries the parts of one card from BuildRewardCard to the row view's separate free and premium
// fields. The pointers own nothing; the components belong to the card's objects.
struct RewardCard {
  engine::Image* card = nullptr;
  engine::Image* picture = nullptr;
  engine::Image* status = nullptr;
  engine::Text* description = nullptr;
  engine::Button* claim = nullptr;
  engine::Button* message = nullptr;
  engine::Text* messageText = nullptr;
};

// Builds one side of a row, free on the left or premium on the right. Both sides share one layout
// and differ in object name, crown, position and claim button colour, so a change here moves both.
RewardCard BuildRewardCard(GameObject& row, bool premium) {
  RewardCard out;
  const char* side = premium ? "PremiumReward" : "FreeReward";
  GameObject& card =
      Place(side, row, kCentre, {400, 310}, {premium ? kCardOffset : -kCardOffset, 0});
  out.card = &Panel(card, kCream, false, 1.4f);
  if (premium) {
    Picture(Place("Crown", card, kTopLeft, {70, 62}, {18, -14}), BattlePassSprites::Crown(),
            kWhite);
  }
  out.picture = &Picture(Place("Picture", card, kCentre, {170, 170}, {0, 56}), nullptr, kWhite);
  GameObject& description = Place("Description", card, kCentre, {380, 64}, {0, -46});
  out.description = &Label(description, "Text", "", 42, kInk);
  // Keeps a long description on one line, so it cannot grow downward into the claim button.
  out.description->wrap = false;
  // Covers the whole card, so a press anywhere on it can ask for the message. It must be created
  // before the claim button, which then lies on top and gets its own presses.
  out.message = &HitArea(Fill("MessageButton", card));
  out.status = &Picture(Place("Status", card, kTopRight, {96, 96}, {16, 16}), nullptr, kWhite);
  // Centred 120 below the card's middle and 88 tall, the button reaches down to 164 while the card
  // ends at 155. It overhangs by 9 on purpose of layout yet stays inside the row, whose half
  // height is 182.5.
  GameObject& claim = Place("ClaimButton", card, kCentre, {250, 88}, {0, -120});
  out.claim = &TextButton(claim, premium ? kOrange : kGreen, "CLAIM", 48);
  // A white speech bubble over the reward, with a soft shadow.
  GameObject& box = Place("MessageBox", card, kCentre, {384, 180}, {0, 46});
  // Shadow, face and text are created from back to front. The shadow is 6 larger on each side and
  // shifted by 4 and -8, so it shows 14 below the face and nothing above it.
  Panel(Place("Shadow", box, kCentre, {396, 192}, {4, -8}), kMessageShadow, false);
  Panel(Fill("Face", box), kWhite, false);
  out.messageText = &Label(box, "Text", "", 36, kInk);  // the box is the text's parent
  RectOf(out.messageText->gameObject()).Stretch({20, 14}, {20, 14});
  // The bubble starts hidden. RewardCard has no field for it, so it is reached as the parent of
  // messageText; putting another object between the two would break that.
  box.SetActive(false);
  return out;
}

// Makes the template for the list's rows. Pictures, status marks and texts are left empty, and a
// recycled row may have shown another tier before, so the view has to set all of them for each
// tier it shows.
GameObject& BuildRowTemplate() {
  GameObject& row = engine::World::Current().CreateTemplate("BattlePassRow");
  // Only the height is fixed here. Cards, track and marker are placed from the row's centre, while
  // the two edge lines follow the width the row is given.
  RectOf(row).sizeDelta = {0, BattlePassPanel::kRowHeight};
  BattlePassRowView& view = row.AddComponent<BattlePassRowView>();
  view._tickSprite = BattlePassSprites::Tick();
  view._lockSprite = BattlePassSprites::Lock();

  // Created first so that it lies behind the rest of the row, and with alpha 0, so it is invisible
  // until its colour is changed.
  view._shineImage = Picture(Place("Glow", row, kCentre, {360, 360}), BattlePassSprites::Glow(),
                             Color{1.0f, 0.82f, 0.35f, 0});
  view._topLine = Border(row, "TopLine", true);
  view._bottomLine = Border(row, "BottomLine", false);

  // As tall as the row itself, so the tracks of rows that touch join into one unbroken line.
  GameObject& track = Place("Track", row, kCentre, {28, BattlePassPanel::kRowHeight});
  Picture(track, nullptr, kTrack);
  view._tierFillImage = Filled(Fill("Fill", track), nullptr, kGold, engine::FillMethod::Vertical,
                               static_cast<int>(engine::FillOrigin::Right));  // 1: from the top

  // The dark disc of 150 behind the face of 126 leaves a ring of 12, which separates the gold face
  // from the track passing behind it.
  GameObject& marker = Place("Marker", row, kCentre, {150, 150});
  Picture(marker, engine::ProceduralSprites::Circle(), kNight);
  GameObject& face = Place("Face", marker, kCentre, {126, 126});
  view._tierTextBackgroundImage = Picture(face, engine::ProceduralSprites::Circle(), kGold);
  view._tierIndexText = Label(face, "Number", "", 62, kInk);
  view._giftImage =
      Picture(Place("Gift", face, kCentre, {96, 96}, {0, 2}), BattlePassSprites::Gift(), kWhite);

  // The button spans 89 to 155 below the row's centre: 14 under the marker, which ends at 75, and
  // 27.5 above the row's lower edge at 182.5.
  GameObject& skip = Place("SkipTierButton", row, kCentre, {150, 66}, {0, -122});
  view._skipTierButton = TextButton(skip, kPink, "SKIP", 40);
  // Insets the caption by 40 on the left to make room for the play picture. The child is looked up
  // by name, so if it is renamed the inset is silently skipped.
  if (engine::Transform* caption = skip.transform().Find("Caption")) {
    RectOf(caption->gameObject()).Stretch({40, 0}, {0, 0});
  }
  Picture(Place("Play", skip, {0, 0.5f}, {42, 42}, {12, 0}), BattlePassSprites::Play(), kWhite);

  const RewardCard free = BuildRewardCard(row, false);
  view._freeRewardCardImage = free.card;
  view._freeRewardImage = free.picture;
  view._freeRewardStatusImage = free.status;
  view._freeRewardItemDescriptionText = free.description;
  view._freeRewardButton = free.claim;
  view._freeRewardMessageButton = free.message;
  view._freeRewardMessageBoxText = free.messageText;
  const RewardCard premium = BuildRewardCard(row, true);
  view._premiumRewardCardImage = premium.card;
  view._premiumRewardImage = premium.picture;
  view._premiumRewardStatusImage = premium.status;
  view._premiumRewardItemDescriptionText = premium.description;
  view._premiumRewardButton = premium.claim;
  view._premiumRewardMessageButton = premium.message;
  view._premiumRewardMessageBoxText = premium.messageText;
  return row;
}

// A dark full-screen shade that keeps presses from what lies under a popup.
GameObject& PopupRoot(const char* name, GameObject& canvas) {
  GameObject& root = Fill(name, canvas);
  Picture(root, nullptr, kShade, true);
  return root;
}

// Builds the question shown before a tier is skipped. The popup component receives just the two
// buttons; the title and body are fixed text.
BattlePassSkipTierPopupPanel& BuildSkipTierPopup(GameObject& canvas) {
  GameObject& root = PopupRoot("SkipTierPopup", canvas);
  BattlePassSkipTierPopupPanel& popup = root.AddComponent<BattlePassSkipTierPopupPanel>();
  GameObject& card = Place("Card", root, kCentre, {860, 660});
  Panel(card, kCream, true, 2);
  Label(Place("Title", card, kTop, {800, 100}, {0, -40}), "Text", "<b>SKIP THIS TIER?</b>", 66,
        kInk);
  GameObject& icon = Place("Icon", card, kTop, {170, 170}, {0, -150});
  Picture(icon, engine::ProceduralSprites::Circle(), kPink);
  Picture(Place("Play", icon, kCentre, {110, 110}), BattlePassSprites::Play(), kWhite);
  // This promises the player that skipping costs no blooms, so the text and that rule must change
  // together.
  Label(Place("Body", card, kTop, {760, 120}, {0, -340}), "Text",
        "Watch a video to open the next tier now. Your blooms stay with you.", 40,
        Color{0.36f, 0.3f, 0.46f, 1});
  // The buttons are 340 wide and centred 190 to either side, which leaves 380 - 340 = 40 between
  // them.
  popup._yesButton = TextButton(Place("SkipTierYesButton", card, {0.5f, 0}, {340, 128}, {-190, 48}),
                                kGreen, "YES", 60);
  popup._noButton = TextButton(Place("SkipTierNoButton", card, {0.5f, 0}, {340, 128}, {190, 48}),
                               Color{0.62f, 0.58f, 0.7f, 1}, "NO", 60);
  return popup;
}

// Returns the line's CanvasGroup rather than its object, so that one alpha value can fade the
// panel, icon and text together.
engine::CanvasGroup& InfoLine(GameObject& card, const char* name, float y,
                              std::shared_ptr<engine::Sprite> icon, const std::string& text) {
  GameObject& line = Place(name, card, kTop, {820, 270}, {0, y});
  engine::CanvasGroup& group = line.AddComponent<engine::CanvasGroup>();
  Panel(line, Color{0.93f, 0.89f, 0.98f, 1}, false);
  Picture(Place("Icon", line, {0, 0.5f}, {170, 170}, {40, 0}), std::move(icon), kWhite);
  Label(Place("Text", line, {0, 0.5f}, {560, 240}, {235, 0}), "Line", text, 42, kInk,
        engine::UITextAnchor::MiddleLeft);
  return group;
}

BattlePassInfoPanel& BuildInfoPopup(GameObject& canvas) {
  GameObject& root = PopupRoot("InfoPopup", canvas);
  BattlePassInfoPanel& info = root.AddComponent<BattlePassInfoPanel>();
  GameObject& card = Place("Card", root, kCentre, {920, 1200});
  Panel(card, kCream, true, 2);
  Label(Place("Title", card, kTop, {700, 110}, {0, -50}), "Text", "<b>HOW IT WORKS</b>", 68, kInk);
  info._exitButton = RoundButton(Place("InfoExitButton", card, kTopRight, {110, 110}, {-30, -30}),
                                 BattlePassSprites::Cross(), kNight);
  // The lines are 270 tall and 300 apart, which leaves gaps of 30. The last ends 1070 down the
  // card of 1200, so a fourth would need a taller card.
  info._topContainer = InfoLine(card, "Top", -200, BattlePassSprites::Bloom(),
                                "Collect <b>blooms</b> to fill the bar. Every full bar opens the "
                                "next tier.");
  info._midContainer = InfoLine(card, "Middle", -500, BattlePassSprites::Gift(),
                                "Claim the <b>free reward</b> of every open tier.");
  info._bottomContainer = InfoLine(card, "Bottom", -800, BattlePassSprites::Crown(),
                                   "Watch videos to activate the <b>Tovik Pass</b> and claim the "
                                   "premium rewards too.");
  return info;
}

// Places the fixed upper part of the canvas and hands the panel references to the parts it redraws
// or listens to. Texts that depend on progress start empty.
void BuildHeader(GameObject& canvas, BattlePassPanel& panel, const BattlePassPanelLook& look) {
  Picture(Place("Crown", canvas, kTop, {104, 92}, {-330, -64}), BattlePassSprites::Crown(), kWhite);
  Label(Place("Title", canvas, kTop, {640, 120}, {30, -50}), "Text", "<b>TOVIK PASS</b>", 92,
        kWhite);
  panel._battlePassTimeText = Label(Place("Time", canvas, kTop, {640, 56}, {30, -162}), "Text",
                                    look.timeText, 40, kLavender);
  panel._infoPopupButton =
      RoundButton(Place("BattlePassInfoButton", canvas, kTopLeft, {110, 110}, {40, -50}),
                  BattlePassSprites::Info(), Color{0.4f, 0.26f, 0.6f, 1});
  panel._exitButton =
      RoundButton(Place("BattlePassExitButton", canvas, kTopRight, {110, 110}, {-40, -50}),
                  BattlePassSprites::Cross(), Color{0.4f, 0.26f, 0.6f, 1});

  // The next tier's number in a gold ring, left of the bar; a crown once all are open.
  GameObject& done = Place("CompletedBadge", canvas, kTopLeft, {184, 184}, {36, -242});
  Picture(done, engine::ProceduralSprites::Circle(), kGold);
  Picture(Place("Inner", done, kCentre, {156, 156}), engine::ProceduralSprites::Circle(), kNight);
  Picture(Place("Crown", done, kCentre, {112, 98}, {0, 4}), BattlePassSprites::Crown(), kWhite);
  done.SetActive(false);
  panel._completedBadge = done;
  // Has the same place and size as the completed badge, so switching between the two moves nothing
  // else. This one starts visible and the badge hidden.
  GameObject& next = Place("NextTier", canvas, kTopLeft, {184, 184}, {36, -242});
  Picture(next, engine::ProceduralSprites::Circle(), kGold);
  Picture(Place("Inner", next, kCentre, {156, 156}), engine::ProceduralSprites::Circle(), kNight);
  Label(Place("Caption", next, kCentre, {150, 40}, {0, 38}), "Text", "<b>TIER</b>", 32, kLavender);
  panel._nextTierText =
      Label(Place("Number", next, kCentre, {150, 90}, {0, -14}), "Text", "", 76, kWhite);
  panel._nextTierContainer = next;

  panel._progressBarCaptionText =
      Label(Place("BarCaption", canvas, kTopLeft, {770, 48}, {270, -236}), "Text",
            BattlePassPanel::kBarCaption, 34, kLavender);
  GameObject& bar = Place("ProgressBarButton", canvas, kTopLeft, {770, 84}, {270, -292});
  Panel(bar, Color{0.07f, 0.03f, 0.14f, 1}, true, 1.6f);
  panel._progressBarButton = bar.AddComponent<engine::Button>();
  // Inset by 8 on each side, the fill is 754 wide inside the bar of 770, so an amount of 0.5 shows
  // 377. The points text is created after it to stay readable on top.
  panel._progressBarImage = Filled(Fill("Fill", bar, {8, 8}, {8, 8}), BattlePassSprites::BarFill(),
                                   kWhite, engine::FillMethod::Horizontal, 0);
  panel._progressBarText = Label(bar, "Points", "", 48, kWhite);
  // Hangs 44 out past the bar's left end, to 270 - 44 = 226, just clear of the tier ring, which
  // ends at 36 + 184 = 220.
  Picture(Place("Bloom", bar, {0, 0.5f}, {124, 124}, {-44, 0}), BattlePassSprites::Bloom(), kWhite);

  // Where the premium button stands, a badge tells an open track.
  GameObject& badge = Place("PremiumActiveBadge", canvas, kTop, {900, 140}, {0, -438});
  // The badge and the premium button share one place and size, so either can stand in for the
  // other. The button is created later and covers the badge while both are active.
  Panel(badge, Color{0.3f, 0.16f, 0.44f, 1}, false, 2);
  Picture(Place("Crown", badge, {0, 0.5f}, {104, 92}, {44, 0}), BattlePassSprites::Crown(), kWhite);
  Label(Place("Text", badge, kCentre, {640, 100}, {40, 0}), "Text", "<b>TOVIK PASS ACTIVE</b>", 56,
        kGold);
  panel._premiumActiveBadge = badge;
  GameObject& premium = Place("UnlockPremiumButton", canvas, kTop, {900, 140}, {0, -438});
  Panel(premium, kGold, true, 2);
  panel._unlockPremiumButton = premium.AddComponent<engine::Button>();
  Picture(Place("Crown", premium, {0, 0.5f}, {104, 92}, {40, 4}), BattlePassSprites::Crown(),
          kWhite);
  panel._unlockPremiumButtonText =
      Label(Place("Text", premium, kCentre, {620, 70}, {10, 24}), "Text", "", 60, kInk);
  Label(Place("Hint", premium, kCentre, {660, 40}, {10, -38}), "Text",
        "Watch videos for the premium rewards", 30, Color{0.42f, 0.26f, 0.08f, 1});
  GameObject& play = Place("Play", premium, {1, 0.5f}, {84, 84}, {-36, 0});
  Picture(play, BattlePassSprites::Play(), kInk);

  // The two tracks' names over the list.
  GameObject& freeHead = Place("FreeHeading", canvas, kTop, {400, 70}, {-kCardOffset, -614});
  Panel(freeHead, Color{0.36f, 0.28f, 0.56f, 1}, false, 1.4f);
  Label(freeHead, "Text", "<b>FREE</b>", 44, kWhite);
  GameObject& premiumHead = Place("PremiumHeading", canvas, kTop, {400, 70}, {kCardOffset, -614});
  Panel(premiumHead, kGold, false, 1.4f);
  Label(premiumHead, "Text", "<b>TOVIK PASS</b>", 44, kInk);
}

// Makes the scrolling area, which fills the canvas below the header. The list comes back without
// rows or a data source.
engine::RecyclingListView& BuildList(GameObject& canvas) {
  GameObject& view = Fill("TierList", canvas, {0, 0}, {0, kHeaderHeight});
  // Clips rows to the list's area; without it they would be drawn over the header while scrolling.
  view.AddComponent<engine::RectMask2D>();
  Picture(view, nullptr, Color{0, 0, 0, 0}, true);  // drags anywhere on the list scroll it
  engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
  GameObject& content = engine::World::Current().CreateGameObject("Content", &view.transform());
  scroll.content = content.AddComponent<engine::RectTransform>();
  return view.AddComponent<engine::RecyclingListView>();
}

}  // namespace

BattlePassPanelController& BuildBattlePassPanel(std::shared_ptr<const BattlePassRewardList> rewards,
                                                const BattlePassPanelLook& look) {
  engine::World& world = engine::World::Current();
  // The controller sits outside the canvas, so hiding the canvas does not deactivate it.
  GameObject& root = world.CreateGameObject("BattlePass");
  BattlePassPanelController& controller = root.AddComponent<BattlePassPanelController>();
  // `rewards` is empty after this move, so later code here must read the list through the
  // controller.
  controller._passRewardList = std::move(rewards);

  GameObject& canvas = world.CreateGameObject("BattlePassPanel");
  engine::Canvas& surface = canvas.AddComponent<engine::Canvas>();
  surface.sortingOrder = look.sortingOrder;
  RectOf(canvas).Stretch();
  Picture(canvas, BattlePassSprites::Backdrop(), kWhite, true);
  BattlePassPanel& panel = canvas.AddComponent<BattlePassPanel>();
  BuildHeader(canvas, panel, look);
  panel._battlePassRowList = BuildList(canvas);
  panel._battlePassUpgradeItemViewPrefab = BuildRowTemplate();

  controller._battlePassPanel = panel;
  // Both popups are built after the header and list, so their shades lie over these and catch the
  // presses meant for them.
  controller._skipTierPopupPanel = BuildSkipTierPopup(canvas);
  controller._infoPanel = BuildInfoPopup(canvas);
  // The panel is handed over hidden; the canvas has to be activated to show it.
  canvas.SetActive(false);
  return controller;
}
