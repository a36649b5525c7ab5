#pragma once
// Shows and hides the game's screens in step with the session. Each screen is a scene
// object that is switched on and off; the labels keep the texts they would draw.
#include <string>

#include "flow/GameEvent.h"
#include "flow/Singleton.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/WinCanvasArgs.h"

class UIManager : public Singleton<UIManager> {
  ENGINE_COMPONENT(UIManager)

 public:
  engine::Ref<engine::GameObject> preLevelMenu;
  engine::Ref<engine::GameObject> swerveTutorial;
  engine::Ref<engine::GameObject> businessUI;
  engine::Ref<engine::GameObject> winCanvas;
  engine::Ref<engine::GameObject> failCanvas;
  // Labels that draw the texts below, when the screens have them.
  engine::Ref<engine::Text> levelLabel;
  engine::Ref<engine::Text> coinLabel;
  engine::Ref<engine::Text> winEarningsLabel;

  /// Raised when the pre-level menu hides at the start press.
  static inline GameEvent<> OnStartSession;

  void OnEnable() override;
  void OnDisable() override;

  void SetBackground(const std::string& background) { _background = background; }
  void SetLevelNumber(int levelNumber);
  void SetCoin(int coin);
  void StartSwerveTutorial();
  void StopSwerveTutorial();
  void HideUpgradeUI();
  void ShowFailCanvas();
  void OpenBusinessUI();
  void CloseBusinessUI();
  void ShowWinCanvas(const WinCanvasArgs& args);
  void ShowBrandingPopup(bool forced);
  void CloseSettingsMenu();

  const std::string& LevelText() const { return _levelText; }
  const std::string& CoinText() const { return _coinText; }
  const std::string& Background() const { return _background; }
  const WinCanvasArgs& LastWinCanvas() const { return _lastWinCanvas; }
  int WinCanvasShownCount() const { return _winCanvasShown; }
  bool BrandingPopupShown() const { return _brandingPopupShown; }

 private:
  static void SetShown(const engine::Ref<engine::GameObject>& screen, bool shown);

  std::string _levelText;
  std::string _coinText;
  std::string _background;
  WinCanvasArgs _lastWinCanvas;
  int _winCanvasShown = 0;
  bool _brandingPopupShown = false;
};
