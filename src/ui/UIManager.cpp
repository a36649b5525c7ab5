#include "ui/UIManager.h"

#include "flow/EventManager.h"
#include "movement/SwerveTutorial.h"
#include "platform/Log.h"

void UIManager::OnEnable() {
  EventManager::OnAdminSettingsChanged.Add(this, &UIManager::CloseSettingsMenu);
}

void UIManager::OnDisable() {
  EventManager::OnAdminSettingsChanged.Remove(this, &UIManager::CloseSettingsMenu);
}

void UIManager::SetShown(const engine::Ref<engine::GameObject>& screen, bool shown) {
  if (screen) screen->SetActive(shown);
}

void UIManager::SetLevelNumber(int levelNumber) {
  _levelText = "LEVEL " + std::to_string(levelNumber);
  if (engine::Text* label = levelLabel.Get()) label->SetText(_levelText);
}

void UIManager::SetCoin(int coin) {
  _coinText = std::to_string(coin) + " $";
  if (engine::Text* label = coinLabel.Get()) label->SetText(_coinText);
}

void UIManager::StartSwerveTutorial() {
  SetShown(swerveTutorial, true);
  if (auto* hand = swerveTutorial ? swerveTutorial->GetComponent<SwerveTutorial>() : nullptr) {
    hand->StartTutorialTween();
  }
}
void UIManager::StopSwerveTutorial() {
  if (auto* hand = swerveTutorial ? swerveTutorial->GetComponent<SwerveTutorial>() : nullptr) {
    hand->StopTutorialTween();
  }
  SetShown(swerveTutorial, false);
}

void UIManager::HideUpgradeUI() {
  SetShown(preLevelMenu, false);
  OnStartSession.Raise();
}

void UIManager::ShowFailCanvas() { SetShown(failCanvas, true); }
void UIManager::OpenBusinessUI() { SetShown(businessUI, true); }
void UIManager::CloseBusinessUI() { SetShown(businessUI, false); }

void UIManager::ShowWinCanvas(const WinCanvasArgs& args) {
  _lastWinCanvas = args;
  ++_winCanvasShown;
  if (engine::Text* label = winEarningsLabel.Get()) {
    std::string earned = "+";  // built in steps: g++ 12 warns falsely on a chain of +
    earned += std::to_string(args.achievedScore);
    earned += " $";
    label->SetText(earned);
  }
  SetShown(winCanvas, true);
}

void UIManager::ShowBrandingPopup(bool forced) {
  _brandingPopupShown = true;
  engine::Log::Debug(forced ? "brand popup: forced offer" : "brand popup");
}

void UIManager::CloseSettingsMenu() {}
