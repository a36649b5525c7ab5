#include "ui/GameScreens.h"

#include "core/ControlNames.h"
#include "core/widgets/CurrencyUI.h"
#include "core/widgets/GameSprites.h"
#include "core/widgets/HideOnLevelEnd.h"
#include "core/widgets/MenuIcons.h"
#include "core/widgets/ScreenKit.h"
#include "core/widgets/UIAnchorFromLocalX.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/LevelProgressUI.h"
#include "ui/MenuScreens.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;

namespace {

using namespace ScreenKit;

constexpr float kEdge = 36;     // canvas units between the screen edge and the controls
constexpr float kHudTop = -56;  // the heads-up row hangs this far from the top
constexpr float kSideButton = 190;
// The top row: the level bar in the middle, the money panel right of it with a gap.
constexpr float kLevelBarWidth = 360;
constexpr float kMoneyPanelWidth = 300;
// The start prompt: its middle's share of the screen height, and its width, which keeps it
// between the side buttons.
constexpr float kStartPromptHeight = 0.575f;
constexpr float kStartPromptWidth = 580;
const Color kPromptBack{0.1f, 0.07f, 0.16f, 0.55f};
// The foot of the swerve hint, as a share of the screen height.
constexpr float kTutorialHeight = 0.275f;

void DressLevelProgress(GameObject& hud, UIManager& ui) {
  GameObject& level = Node("LevelProgress", hud);
  RectOf(level).Anchor({0.5f, 1}, {kLevelBarWidth + 40, 150}, {0, kHudTop});
  LevelProgressUI& progress = level.AddComponent<LevelProgressUI>();
  level.AddComponent<HideOnLevelEnd>();  // the level-end views need the top of the screen

  Text& label = Label(level, "Text", "Level 1", 62, kWhite);
  RectOf(label.gameObject()).Anchor({0.5f, 1}, {kLevelBarWidth + 40, 84});
  label.shrinkToFit = true;
  label.richText = false;
  progress.levelNumberTextField = label;

  GameObject& bar = Node("Bar", level);
  RectOf(bar).Anchor({0.5f, 0}, {kLevelBarWidth, 40}, {0, 14});
  Panel(bar, kHudBack, false);
  // The fill reaches half its height past each end of its area, so an empty bar shows a
  // round dot rather than a squashed panel.
  GameObject& area = Node("FillArea", bar);
  RectOf(area).Stretch({20, 6}, {20, 6});
  GameObject& fill = Node("Fill", area);
  RectOf(fill).Stretch();
  RectOf(fill).sizeDelta.x = 28;
  Panel(fill, kGold, false);
  engine::Slider& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = RectOf(fill);
  slider.SetValue(0, false);
  progress.slider = slider;
  ui.levelProgressUI = progress;
}

void DressMoneyPanel(GameObject& hud, UIManager& ui) {
  // The level-complete card takes this panel over; it keeps these names.
  // As wide as the room right of the level bar allows; a long amount draws smaller and
  // stays on one line.
  GameObject& money = Node("MoneyPanel", hud);
  RectOf(money).Anchor({1, 1}, {kMoneyPanelWidth, 100}, {-kEdge, kHudTop - 6});
  Panel(money, kHudBack, false);
  GameObject& coin = Node("Coin", money);
  RectOf(coin).Anchor({0, 0.5f}, {84, 84}, {10, 0});
  Picture(coin, GameSprites::Coin(), kWhite);
  Text& amount = Label(money, "Text", "0 $", 56, kWhite);
  RectOf(amount.gameObject()).Stretch({104, 0}, {22, 0});
  amount.alignment = engine::UITextAnchor::MiddleRight;
  amount.richText = false;
  amount.shrinkToFit = true;
  amount.minFontSize = 20;
  CurrencyUI& currency = money.AddComponent<CurrencyUI>();
  currency.currencyText = amount;
  ui.currencyUI = currency;
  ui.currencyPanel = RectOf(money);
}

void DressHud(GameObject& canvas, UIManager& ui) {
  GameObject& hud = Node("Hud", canvas);
  hud.transform().SetSiblingIndex(0);  // behind every screen
  RectOf(hud).Stretch();
  DressLevelProgress(hud, ui);
  DressMoneyPanel(hud, ui);
}

void DressStartMenu(GameObject& menu, UIManager& ui) {
  RectOf(menu).Stretch();
  if (GameObject* start = Find(menu, ControlNames::kStartButton)) {
    // The whole screen starts the run; only the prompt shows.
    RectOf(*start).Stretch();
    Picture(*start, nullptr, Color{1, 1, 1, 0}, true);
    // Over the track ahead of the runner, between the side buttons, on a dark pill so the
    // white reads on the light track.
    GameObject& prompt = Node("Prompt", *start);
    RectOf(prompt).Anchor({0.5f, kStartPromptHeight}, {kStartPromptWidth, 124});
    Panel(prompt, kPromptBack, false);
    Text& caption = Label(prompt, "Text", "<b>TAP TO START</b>", 76, kWhite);
    caption.wrap = false;
    Breathe(prompt, 1.06f, 0.7f);
  }

  engine::Button& settings =
      ActionButton(ControlNames::kSettingsButton, menu, ui, &UIManager::OpenSettingsMenu);
  RectOf(settings.gameObject()).Anchor({0, 1}, {116, 116}, {kEdge, kHudTop + 4});
  DressRoundButton(settings.gameObject(), MenuIcons::Gear(), kHudBack);
  engine::Button& admin =
      ActionButton(ControlNames::kAdminButton, menu, ui, &UIManager::OpenAdminPanel);
  RectOf(admin.gameObject()).Anchor({0, 1}, {176, 80}, {kEdge, kHudTop - 132});
  DressButton(admin.gameObject(), "ADMIN", kPurple).fontSize = 42;
  admin.gameObject().SetActive(false);  // the start step shows it in admin mode
  ui._adminButton = admin;
  settings.gameObject().AddComponent<HideOnLevelEnd>();

  // The side buttons sit above the middle of the screen, clear of the upgrade buttons below.
  engine::Button& shop = ActionButton(ControlNames::kShopButton, menu, ui, &UIManager::ShowShop);
  RectOf(shop.gameObject()).Anchor({0, 0.5f}, {kSideButton, kSideButton}, {kEdge, 260});
  DressIconButton(shop.gameObject(), MenuIcons::Bag(), "SHOP", kOrange);
  ui.shopButton = shop;

  engine::Button& brand =
      ActionButton(ControlNames::kBrandButton, menu, ui, &UIManager::OnBrandingButtonPressed);
  RectOf(brand.gameObject()).Anchor({1, 0.5f}, {kSideButton, kSideButton}, {-kEdge, 260});
  DressIconButton(brand.gameObject(), MenuIcons::Tag(), "BRAND", kPink);
  brand.gameObject().SetActive(false);  // the start step shows it from its level on
  ui.brandingCanvasButton = brand;

  engine::Button& business = ActionButton(ControlNames::kSmallBusinessButton, menu, ui,
                                          &UIManager::ShowSmallBusinessPreview);
  RectOf(business.gameObject())
      .Anchor({1, 0.5f}, {kSideButton, kSideButton}, {-kEdge, 260 - kSideButton - 36});
  DressIconButton(business.gameObject(), MenuIcons::Store(), "STORES", kPurple);
  business.gameObject().SetActive(false);
  ui.smallBusinessButton = business;
}

void DressTutorial(GameObject& tutorial) {
  // Under the start prompt at the runner's feet: on a tall screen just above the upgrade
  // buttons, on a wide one between them.
  RectOf(tutorial).Anchor({0.5f, kTutorialHeight}, {640, 200});
  RectOf(tutorial).pivot = {0.5f, 0};
  GameObject& track = Node("Track", tutorial);
  RectOf(track).Anchor({0.5f, 0.5f}, {560, 22}, {0, 50});
  Panel(track, Color{1, 1, 1, 0.55f}, false);
  track.transform().SetSiblingIndex(0);  // under the hand
  // The tutorial sweeps its hand's transform; the hand's picture follows it.
  GameObject* hand = Find(tutorial, "Hand");
  if (!hand) return;
  RectOf(*hand).Anchor({0.5f, 0.5f}, {140, 176}, {0, 50});  // the fingertip on the track
  RectOf(*hand).pivot = {0.4f, 0.85f};
  Picture(*hand, GameSprites::Hand(), kWhite);
  hand->AddComponent<UIAnchorFromLocalX>();
}

void DressBusinessPanel(GameObject& panel, UIManager& ui) {
  RectOf(panel).Stretch();
  if (GameObject* button = Find(panel, ControlNames::kBusinessPassedButton)) {
    RectOf(*button).Anchor({0.5f, 0}, {620, 170}, {0, 200});
    DressButton(*button, "CONTINUE", kGreen);
    Breathe(*button, 1.05f, 0.6f);
  }
  ui.businessUI = panel;
}

}  // namespace

void DressGameScreens(GameObject& canvas, UIManager& ui) {
  engine::Canvas& root = canvas.GetComponent<engine::Canvas>()
                             ? *canvas.GetComponent<engine::Canvas>()
                             : canvas.AddComponent<engine::Canvas>();
  root.matchWidthOrHeight = 0.5f;
  ui._uiGraphicRaycaster = root;
  DressHud(canvas, ui);
  if (GameObject* menu = Find(canvas, "PreLevelMenu")) {
    DressStartMenu(*menu, ui);
    ui.preLevelMenu = *menu;
  }
  if (GameObject* tutorial = Find(canvas, "SwerveTutorial")) DressTutorial(*tutorial);
  if (GameObject* business = Find(canvas, "BusinessUI")) DressBusinessPanel(*business, ui);
  MenuScreens::BuildSmallBusinessPreview(canvas, ui);
  MenuScreens::BuildSettingsMenu(canvas, ui);
  MenuScreens::BuildInfoLine(canvas);
}
