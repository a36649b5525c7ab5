#pragma once
// The one place that shows and hides the game's screens: the pre-level menu, the swerve
// tutorial, settings, shop, brand popup, small-business preview, the level-end business
// panel and both cards. It forwards money and level numbers to the heads-up widgets,
// switches the swerve off while a menu is open, pauses the game under the settings menu and
// opens the shop by itself on chosen levels.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/Singleton.h"
#include "levelend/LevelEndSession.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ScreenSession.h"
#include "ui/WinCanvasArgs.h"

class BrandingCanvasController;
class CurrencyUI;
class FailCanvasController;
class GameSettings;
class LevelProgressUI;
class SettingsMenuController;
class ShopUIController;
class SwerveInputManager;
class UpgradeUIController;
class WinCanvasController;

class UIManager : public Singleton<UIManager>, public BrandingPopupHost {
  ENGINE_COMPONENT(UIManager)

 public:
  /// Extra elements shown with the pre-level menu.
  std::vector<engine::Ref<engine::GameObject>> customUIElements;
  engine::Ref<WinCanvasController> winCanvasController;
  engine::Ref<FailCanvasController> failCanvasController;
  engine::Ref<engine::RectTransform> currencyPanel;  // the money panel of the heads-up display
  engine::Ref<LevelProgressUI> levelProgressUI;
  engine::Ref<CurrencyUI> currencyUI;
  engine::Ref<engine::GameObject> swerveTutorial;  // carries the SwerveTutorial component
  engine::Ref<UpgradeUIController> upgradeButtonsUIController;
  /// The canvas whose elements the press test looks at (this object's when not set).
  engine::Ref<engine::Canvas> _uiGraphicRaycaster;
  engine::InterfaceRef<ScreenSession> session;
  engine::Ref<engine::Image> background;
  /// Pictures the background may show, by the names the levels use.
  std::map<std::string, std::shared_ptr<engine::Sprite>> backgroundPictures;
  engine::Ref<SettingsMenuController> settingsMenuController;
  GameSettings* gameSettings = nullptr;
  engine::Ref<SwerveInputManager> swerveInputManager;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<ShopUIController> shopCanvasController;     // without colour palettes
  engine::Ref<ShopUIController> newShopCanvasController;  // with colour palettes
  engine::Ref<BrandingCanvasController> brandingCanvas;
  engine::Ref<engine::Button> brandingCanvasButton;
  engine::Ref<engine::Button> smallBusinessButton;
  engine::Ref<engine::GameObject> seeBusinessCanvas;
  engine::Ref<engine::GameObject> businessUI;
  engine::Ref<engine::Button> _adminButton;
  /// The screen that holds the start button and the menu buttons.
  engine::Ref<engine::GameObject> preLevelMenu;

  /// Raised when the pre-level menu goes away.
  static inline GameEvent<> OnStartSession;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ShowWinCanvas(const WinCanvasArgs& args);
  void ShowFailCanvas();
  void SetLevelNumber(int levelNumber);
  void SetCoin(int coinAmount);
  void StartSwerveTutorial();
  void StopSwerveTutorial();
  void HideUpgradeUI();
  int GetMultiplier();
  /// The level's background picture, by name.
  void SetBackground(const std::string& background);
  void HideRewardedUI();
  void RefreshShop();
  void ShowShop();
  void HideShop();
  void ShowBrandingPopup(bool forceLand);
  void HideBrandingPopUp() override;
  void OpenBusinessUI();
  void CloseBusinessUI();
  void OpenSettingsMenu();
  void CloseSettingsMenu();
  void SwitchVibrationState();
  void SwitchSoundState();
  void ShowSmallBusinessPreview();
  void HideSmallBusinessPreview();
  /// True when a press or touch starts this frame on no button of this canvas.
  bool IsClickedOnNonButtonSpace() const;
  /// The admin button's press.
  void OpenAdminPanel();
  /// The branding button's press: the player asked for the popup.
  void OnBrandingButtonPressed() { ShowBrandingPopup(false); }

  /// The shop the game shows: the palette shop when palettes are on.
  ShopUIController* Shop() const;
  /// Whether `level` opens the shop by itself. A frequency of 0 matches the start level
  /// only; 1 and -1 match every level from the start on.
  static bool IsShopForceLandLevel(int level, int startLevel, int frequency);
  /// The level the loader last started, 1 before any.
  static int PlayedLevel();

  const std::string& Background() const { return _background; }
  const WinCanvasArgs& LastWinCanvas() const { return _lastWinCanvas; }
  int WinCanvasShownCount() const { return _winCanvasShown; }
  bool BrandingPopupShown() const { return _brandingPopupShown; }

 private:
  engine::Routine ForceLandingRoutine();
  void ShowUpgradeUI();
  void SwerveOff();
  void SwerveOnAfter(float seconds);
  void Pause(bool paused);
  void HideSettingsMenu();
  /// The saved level number (the one the session plays).
  int LevelNumber() const;
  static void SetShown(engine::GameObject* screen, bool shown);
  template <class T>
  static void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) SetShown(&c->gameObject(), shown);
  }

  std::string _background;
  WinCanvasArgs _lastWinCanvas;
  int _winCanvasShown = 0;
  bool _brandingPopupShown = false;
  mutable std::vector<engine::GameObject*> _hits;  // scratch of the press test, emptied after
};
