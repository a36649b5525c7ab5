/*
 * Switches the game's menus and end screens on and off and keeps steering and game time in step
 * with them. Openers turn the swerve input off and, apart from the settings menu, resume the game
 * and hide that menu; closers turn the input on again after a delay. Scene parts are held as
 * references that may be empty, and a missing one is mostly skipped while the rest of the method
 * still runs. Levels come from two sources: the session through LevelNumber, and the saved
 * preference through PlayedLevel.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/RemoteConfig.h"
#include "core/widgets/CurrencyUI.h"
#include "core/widgets/ScreenKit.h"
#include "levelend/BrandingCanvasController.h"
#include "levelend/FailCanvasController.h"
#include "levelend/WinCanvasController.h"
#include "liveops/AdminManager.h"
#include "movement/SwerveInputManager.h"
#include "movement/SwerveTutorial.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UIRaycaster.h"
#include "progression/ShopUIController.h"
#include "progression/UpgradeUIController.h"
#include "ui/LevelProgressUI.h"
#include "ui/SettingsMenuController.h"

namespace {

// Seconds before the swerve listens again after each menu closes, so the press that closed
// the menu does not steer.
constexpr float kSettingsInputDelay = 0.1f;
constexpr float kShopInputDelay = 0.5f;
constexpr float kBrandInputDelay = 0.5f;
constexpr float kPreviewInputDelay = 1.6f;
constexpr float kForceLandingDelay = 0.1f;
// The level-complete card's children around the money panel are laid out for this slot.
constexpr int kCurrencyPanelIndexOnCard = 4;

}  // namespace

// ---- creation and start ------------------------------------------------------------

void UIManager::Awake() {
  Singleton<UIManager>::Awake();
  if (WinCanvasController* win = winCanvasController.Get()) {
    // The alpha is cleared before the object goes inactive, so the card is still transparent when
    // ShowWinCanvas activates it again.
    win->SetAlpha(0);
    win->gameObject().SetActive(false);
  }
  if (FailCanvasController* fail = failCanvasController.Get()) {
    fail->SetAlpha(0);
    fail->gameObject().SetActive(false);
  }
  // A canvas assigned in advance is kept. If this object has none either, the reference stays
  // empty and the click test counts hits on every canvas.
  if (!_uiGraphicRaycaster) _uiGraphicRaycaster = gameObject().GetComponent<engine::Canvas>();
}

void UIManager::OnEnable() {
  // Must be matched by the removal in OnDisable, or the event would keep calling a disabled
  // object. The handler also resumes the game and turns steering back on, even when the menu was
  // not open.
  EventManager::OnAdminSettingsChanged.Add(this, &UIManager::CloseSettingsMenu);
}

void UIManager::OnDisable() {
  EventManager::OnAdminSettingsChanged.Remove(this, &UIManager::CloseSettingsMenu);
}

void UIManager::Start() {
  const int level = LevelNumber();
  // Start only switches this button on; below the level it keeps the state it already had.
  if (gameSettings && level >= gameSettings->brandStartLevel) SetShown(brandingCanvasButton, true);
  if (level >= RemoteConfig::GetInstance().GetInt("small_business_button_level", 2)) {
    SetShown(smallBusinessButton, true);
  }
  StartCoroutine(ForceLandingRoutine());
  // Admin mode comes from the tuning flag (remote "admin_mode").
  const AdminManager* admin = AdminManager::Instance();
  SetShown(_adminButton, admin && admin->CheckAdminMode());
}

void UIManager::OpenAdminPanel() {
  if (AdminManager* admin = AdminManager::Instance()) admin->SetVisibleAdminPanel(true);
}

engine::Routine UIManager::ForceLandingRoutine() {
  co_await engine::WaitForSeconds{kForceLandingDelay};
  const int level = PlayedLevel();
  // The mark is kept per level, for example "5_Force_Landed". It is written only when the shop was
  // really opened, so a level that does not match, or a run without settings, leaves no mark and
  // is checked again next time.
  const std::string key = std::to_string(level) + "_Force_Landed";
  if (engine::PlayerPrefs::GetInt(key, 0) != 0 || !gameSettings) co_return;
  if (IsShopForceLandLevel(level, gameSettings->shopForceLandStartLevel,
                           gameSettings->shopForceLandLevelFrequency)) {
    ShowShop();
    engine::PlayerPrefs::SetInt(key, 1);
  }
}

// With start 3 and frequency 4 the shop opens on levels 3, 7 and 11. Frequency 0 means the start
// level alone and must be handled before the remainder, which would divide by zero. 1 and -1 mean
// every level from the start on.
bool UIManager::IsShopForceLandLevel(int level, int startLevel, int frequency) {
  if (level < startLevel) return false;
  if (frequency == 0) return level == startLevel;
  if (frequency == 1 || frequency == -1) return true;
  return (level - startLevel) % frequency == 0;
}

int UIManager::PlayedLevel() {
  return engine::PlayerPrefs::GetInt("Last_Played_Level", 1, 1, GameSettings::kMaxLevelNumber);
}

int UIManager::LevelNumber() const {
  // Without a session the level counts as 1, so level-bound buttons stay off unless their
  // threshold is 1 or lower.
  const ScreenSession* attempt = session.Get();
  return attempt ? attempt->GetCurrentLevel(false, Items::CandleTypes::CORE_LOOP) : 1;
}

// ---- small helpers -----------------------------------------------------------------

void UIManager::SetShown(engine::GameObject* screen, bool shown) {
  if (screen) screen->SetActive(shown);
}

void UIManager::SwerveOff() {
  if (SwerveInputManager* swerve = swerveInputManager.Get()) swerve->SetInputState(false);
}

void UIManager::SwerveOnAfter(float seconds) {
  if (SwerveInputManager* swerve = swerveInputManager.Get()) {
    swerve->SetInputStateAfterSeconds(true, seconds);
  }
}

// Without a session this does nothing. Screens that open over the settings menu pass false,
// because that menu may have stopped the game.
void UIManager::Pause(bool paused) {
  if (ScreenSession* attempt = session.Get()) {
    paused ? attempt->PauseGame() : attempt->ResumeGame();
  }
}

// Only hides the object. It neither resumes the game nor restores steering, so callers pair it
// with Pause(false).
void UIManager::HideSettingsMenu() { SetShown(settingsMenuController, false); }

// ---- heads-up display and the pre-level menu ---------------------------------------

void UIManager::SetLevelNumber(int levelNumber) {
  if (LevelProgressUI* progress = levelProgressUI.Get()) progress->SetLevelNumber(levelNumber);
}

void UIManager::SetCoin(int coinAmount) {
  if (CurrencyUI* currency = currencyUI.Get()) currency->SetCurrencyAmount(coinAmount);
}

void UIManager::SetBackground(const std::string& name) {
  // The name is remembered first, even when there is no image or no picture for it, so _background
  // can differ from what is on screen.
  _background = name;
  engine::Image* image = background.Get();
  if (!image) return;  // the camera's sky is the background
  auto picture = backgroundPictures.find(name);
  if (picture == backgroundPictures.end()) {
    engine::Log::Warning("ui: no background picture " + name + "; the last one stays");
    return;
  }
  image->sprite = picture->second;
}

void UIManager::StartSwerveTutorial() {
  // The object is activated before its tween starts, and StopSwerveTutorial goes the other way:
  // tween first, then the object.
  SetShown(swerveTutorial.Get(), true);
  if (auto* hand = swerveTutorial ? swerveTutorial->GetComponent<SwerveTutorial>() : nullptr) {
    hand->StartTutorialTween();
  }
}

void UIManager::StopSwerveTutorial() {
  if (auto* hand = swerveTutorial ? swerveTutorial->GetComponent<SwerveTutorial>() : nullptr) {
    hand->StopTutorialTween();
  }
  SetShown(swerveTutorial.Get(), false);
}

void UIManager::HideUpgradeUI() {
  SetShown(upgradeButtonsUIController, false);
  SetShown(shopButton, false);
  SetShown(brandingCanvasButton, false);
  SetShown(smallBusinessButton, false);
  // Raised after the buttons are hidden, so listeners find the menu gone. ShowSmallBusinessPreview
  // comes through here as well, so the event also fires when the preview opens.
  OnStartSession.Raise();
}

// The brand and small business buttons depend on the level again each time, with a remote
// threshold that defaults to 2.
void UIManager::ShowUpgradeUI() {
  SetShown(upgradeButtonsUIController, true);
  SetShown(shopButton, true);
  for (const engine::Ref<engine::GameObject>& element : customUIElements) {
    SetShown(element.Get(), true);
  }
  const int level = LevelNumber();
  RemoteConfig& remote = RemoteConfig::GetInstance();
  if (level >= remote.GetInt("brand_name_level", 2)) SetShown(brandingCanvasButton, true);
  if (level >= remote.GetInt("small_business_button_level", 2)) {
    SetShown(smallBusinessButton, true);
  }
}

// ---- the level-end screens ---------------------------------------------------------

void UIManager::ShowWinCanvas(const WinCanvasArgs& args) {
  // The arguments and the count are recorded before the card is looked up, so they are kept even
  // when there is no card.
  _lastWinCanvas = args;
  ++_winCanvasShown;
  WinCanvasController* win = winCanvasController.Get();
  if (!win) return;
  // Awake left the card inactive, so it is activated before the panel moves in and the score and
  // offers are filled in.
  win->gameObject().SetActive(true);
  if (engine::RectTransform* panel = currencyPanel.Get()) {
    ScreenKit::SetParentKeepingPlacement(*panel, win->transform(), kCurrencyPanelIndexOnCard);
  }
  win->SetAndShowScore(args.achievedScore, args.totalScore, args.isHighScore);
  win->SetItemOfferDetails(args.renderedMesh, args.rarityImage, args.lastFillAmount,
                           args.fillAmount, args.candleOfferClaimable, args.glitterOfferImage,
                           args.glitterRarityImage, args.glitterClaimable, args.wickClaimable);
}

void UIManager::ShowFailCanvas() {
  if (FailCanvasController* fail = failCanvasController.Get()) {
    fail->gameObject().SetActive(true);
    fail->Appear();
  }
}

int UIManager::GetMultiplier() {
  // Without a win card the multiplier is 2.
  return winCanvasController ? winCanvasController->GetMultiplier() : 2;
}

void UIManager::HideRewardedUI() {
  if (winCanvasController) winCanvasController->HideRewardedOfferUI();
}

void UIManager::OpenBusinessUI() { SetShown(businessUI.Get(), true); }
void UIManager::CloseBusinessUI() { SetShown(businessUI.Get(), false); }

// ---- menus over the pre-level screen -----------------------------------------------

ShopUIController* UIManager::Shop() const {
  // The switch is read at every call, so it must not change while a shop is open: HideShop would
  // then pick the other screen. Without settings the plain shop is used.
  const bool palettes = gameSettings && gameSettings->colorPalettesEnabled;
  return palettes ? newShopCanvasController.Get() : shopCanvasController.Get();
}

void UIManager::RefreshShop() {
  if (ShopUIController* shop = Shop()) shop->RefreshUI();
}

void UIManager::ShowShop() {
  if (ShopUIController* shop = Shop()) {
    // Activation comes first, since the screens are built inactive and wake here the first time;
    // the refresh then fills a live shop.
    shop->gameObject().SetActive(true);
    shop->RefreshUI();
  }
  SwerveOff();
  Pause(false);
  HideSettingsMenu();
  Kestrine::Event("shop_open", PlayedLevel());
}

void UIManager::HideShop() {
  if (ShopUIController* shop = Shop()) shop->gameObject().SetActive(false);
  SwerveOnAfter(kShopInputDelay);
}

void UIManager::ShowBrandingPopup(bool forceLand) {
  // Set even when there is no popup to show.
  _brandingPopupShown = true;
  if (BrandingCanvasController* popup = brandingCanvas.Get()) {
    popup->gameObject().SetActive(true);
    // Without a session the popup still opens, with the text and font it already has.
    if (const ScreenSession* attempt = session.Get()) {
      popup->SetBrandText(attempt->GetBrandName());
      popup->SetBrandFont(attempt->GetBrandFontIndex());
    }
    popup->SetInputFocus();
  }
  SwerveOff();
  Pause(false);
  HideSettingsMenu();
  Kestrine::Event(forceLand ? "brand_name_offered" : "brand_pressed", PlayedLevel());
}

void UIManager::HideBrandingPopUp() {
  SetShown(brandingCanvas, false);
  SwerveOnAfter(kBrandInputDelay);
}

void UIManager::OpenSettingsMenu() {
  SettingsMenuController* menu = settingsMenuController.Get();
  // Returns before pausing: without a menu the player would have nothing to close and the game
  // would stay stopped.
  if (!menu) return;
  if (menu->gameObject().ActiveSelf()) {
    CloseSettingsMenu();  // the settings button toggles
    return;
  }
  menu->gameObject().SetActive(true);
  // The pictures are set at every opening, so changes made elsewhere since the last time show up.
  if (gameSettings) {
    menu->SetVibrationState(gameSettings->hapticEnabled);
    menu->SetSoundState(gameSettings->soundEnabled);
  }
  SwerveOff();
  Pause(true);
}

void UIManager::CloseSettingsMenu() {
  Pause(false);
  HideSettingsMenu();
  SwerveOnAfter(kSettingsInputDelay);
}

void UIManager::SwitchVibrationState() {
  if (!gameSettings) return;
  // The setting is flipped first, then shown, then stored. The session stores both switches in one
  // call, so the unchanged sound value goes along.
  gameSettings->hapticEnabled = !gameSettings->hapticEnabled;
  if (SettingsMenuController* menu = settingsMenuController.Get()) {
    menu->SetVibrationState(gameSettings->hapticEnabled);
  }
  if (ScreenSession* attempt = session.Get()) {
    attempt->SetSettingsSave(gameSettings->hapticEnabled, gameSettings->soundEnabled);
  }
}

// Works like SwitchVibrationState with the roles swapped; the argument order of SetSettingsSave
// stays vibration, then sound.
void UIManager::SwitchSoundState() {
  if (!gameSettings) return;
  gameSettings->soundEnabled = !gameSettings->soundEnabled;
  if (SettingsMenuController* menu = settingsMenuController.Get()) {
    menu->SetSoundState(gameSettings->soundEnabled);
  }
  if (ScreenSession* attempt = session.Get()) {
    attempt->SetSettingsSave(gameSettings->hapticEnabled, gameSettings->soundEnabled);
  }
}

void UIManager::ShowSmallBusinessPreview() {
  ScreenSession* attempt = session.Get();
  if (attempt) {
    // The start button belongs to the session and HideUpgradeUI does not touch it, so it is hidden
    // here and shown again in HideSmallBusinessPreview.
    SetShown(attempt->GetStartButton(), false);
    attempt->ShowSmallBusinessMenu();
  }
  SetShown(seeBusinessCanvas.Get(), true);
  HideUpgradeUI();
  StopSwerveTutorial();
  SwerveOff();
  Pause(false);
  HideSettingsMenu();
}

void UIManager::HideSmallBusinessPreview() {
  ScreenSession* attempt = session.Get();
  if (attempt) attempt->HideSmallBusinessMenu();
  SetShown(seeBusinessCanvas.Get(), false);
  ShowUpgradeUI();
  StartSwerveTutorial();
  SwerveOnAfter(kPreviewInputDelay);
  // The start button comes back at once, while steering waits for the delay set just above.
  if (attempt) SetShown(attempt->GetStartButton(), true);
}

// ---- input -------------------------------------------------------------------------

bool UIManager::IsClickedOnNonButtonSpace() const {
  // A mouse press takes precedence; otherwise the first touch is used. With neither there is no
  // click, and the answer is false.
  const bool mouseDown = engine::Input::GetMouseButtonDown();
  if (!mouseDown && engine::Input::TouchCount() == 0) return false;
  const engine::Vec2 at =
      mouseDown ? engine::Input::MousePosition() : engine::Input::GetTouch(0).position;
  engine::UIRaycaster::HitTestAll(at, _hits);
  const engine::Canvas* canvas = _uiGraphicRaycaster.Get();
  // One tagged button anywhere among the hits is enough, even under another element. Hits outside
  // our canvas are ignored, and a press that hits nothing counts as free space.
  const bool onButton = std::any_of(_hits.begin(), _hits.end(), [canvas](engine::GameObject* hit) {
    const bool ours =
        !canvas || hit == &canvas->gameObject() || hit->transform().IsChildOf(canvas->transform());
    return ours && hit->CompareTag(engine::Button::kTag);
  });
  // The buffer is reused between calls; emptying it keeps no pointers to objects that may be
  // destroyed later.
  _hits.clear();
  return !onButton;
}
