#pragma once
// The one place that shows and hides the game's screens: the pre-level menu, the swerve
// tutorial, settings, shop, brand popup, small-business preview, the level-end business
// panel and both cards. It also forwards money and level numbers to the heads-up texts.
#include <string>

#include "flow/GameEvent.h"
#include "flow/Singleton.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/WinCanvasArgs.h"

class BrandingCanvasController;
class FailCanvasController;
class GameSettings;
class SessionManager;
class SwerveInputManager;
class UpgradeUIController;
class WinCanvasController;

class UIManager : public Singleton<UIManager> {
  ENGINE_COMPONENT(UIManager)

 public:
  engine::Ref<WinCanvasController> winCanvasController;
  engine::Ref<FailCanvasController> failCanvasController;
  engine::Ref<UpgradeUIController> upgradeButtonsUIController;
  engine::Ref<BrandingCanvasController> brandingCanvas;
  engine::Ref<SessionManager> sessionManager;
  engine::Ref<SwerveInputManager> swerveInputManager;
  GameSettings* gameSettings = nullptr;

  engine::Ref<engine::GameObject> preLevelMenu;
  engine::Ref<engine::GameObject> swerveTutorial;
  engine::Ref<engine::GameObject> businessUI;
  // Labels that draw the texts below, when the screens have them.
  engine::Ref<engine::Text> levelLabel;
  engine::Ref<engine::Text> coinLabel;

  /// Raised when the pre-level menu goes away.
  static inline GameEvent<> OnStartSession;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowWinCanvas(const WinCanvasArgs& args);
  void ShowFailCanvas();
  void SetLevelNumber(int levelNumber);
  void SetCoin(int coinAmount);
  void StartSwerveTutorial();
  void StopSwerveTutorial();
  void SetUpgradeLevelsAndCosts(int longerStackLevel, int longerStackCost, bool longerStackEnabled,
                                bool longerStackMax, float bonusLevel, int bonusCost,
                                bool bonusEnabled, bool bonusMax);
  void HideUpgradeUI();
  int GetMultiplier();
  void SetBackground(const std::string& background) { _background = background; }
  void HideRewardedUI();
  void RefreshShop();
  void ShowShop();
  void HideShop();
  void ShowBrandingPopup(bool forceLand);
  void HideBrandingPopUp();
  void OpenBusinessUI();
  void CloseBusinessUI();
  void OpenSettingsMenu();
  void CloseSettingsMenu();
  void SwitchVibrationState();
  void SwitchSoundState();
  void ShowSmallBusinessPreview();
  void HideSmallBusinessPreview();
  bool IsClickedOnNonButtonSpace() const;

  const std::string& LevelText() const { return _levelText; }
  const std::string& CoinText() const { return _coinText; }
  const std::string& Background() const { return _background; }
  const WinCanvasArgs& LastWinCanvas() const { return _lastWinCanvas; }
  int WinCanvasShownCount() const { return _winCanvasShown; }
  bool BrandingPopupShown() const { return _brandingPopupShown; }

 private:
  static void SetShown(engine::GameObject* screen, bool shown);

  std::string _levelText;
  std::string _coinText;
  std::string _background;
  WinCanvasArgs _lastWinCanvas;
  int _winCanvasShown = 0;
  bool _brandingPopupShown = false;
};
