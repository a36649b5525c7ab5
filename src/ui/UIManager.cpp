#include "ui/UIManager.h"

#include "flow/EventManager.h"
#include "levelend/BrandingCanvasController.h"
#include "levelend/FailCanvasController.h"
#include "levelend/WinCanvasController.h"
#include "movement/SwerveTutorial.h"
#include "platform/Log.h"
#include "progression/UpgradeUIController.h"

void UIManager::Awake() {
  Singleton<UIManager>::Awake();
  if (WinCanvasController* win = winCanvasController.Get()) {
    win->SetAlpha(0);
    win->gameObject().SetActive(false);
  }
  if (FailCanvasController* fail = failCanvasController.Get()) {
    fail->SetAlpha(0);
    fail->gameObject().SetActive(false);
  }
}

void UIManager::OnEnable() {
  EventManager::OnAdminSettingsChanged.Add(this, &UIManager::CloseSettingsMenu);
}

void UIManager::OnDisable() {
  EventManager::OnAdminSettingsChanged.Remove(this, &UIManager::CloseSettingsMenu);
}

void UIManager::SetShown(engine::GameObject* screen, bool shown) {
  if (screen) screen->SetActive(shown);
}

void UIManager::SetLevelNumber(int levelNumber) {
  _levelText = "LEVEL " + std::to_string(levelNumber);
  if (engine::Text* label = levelLabel.Get()) label->SetText(_levelText);
}

void UIManager::SetCoin(int coinAmount) {
  _coinText = std::to_string(coinAmount) + " $";
  if (engine::Text* label = coinLabel.Get()) label->SetText(_coinText);
}

void UIManager::StartSwerveTutorial() {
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

void UIManager::SetUpgradeLevelsAndCosts(int longerStackLevel, int longerStackCost,
                                         bool longerStackEnabled, bool longerStackMax,
                                         float bonusLevel, int bonusCost, bool bonusEnabled,
                                         bool bonusMax) {
  if (UpgradeUIController* buttons = upgradeButtonsUIController.Get()) {
    buttons->SetLongerStackLevelAndCost(longerStackLevel, longerStackCost, longerStackEnabled,
                                        longerStackMax);
    buttons->SetBonusLevelAndCost(bonusLevel, bonusCost, bonusEnabled, bonusMax);
  }
}

void UIManager::HideUpgradeUI() {
  SetShown(preLevelMenu.Get(), false);
  OnStartSession.Raise();
}

int UIManager::GetMultiplier() {
  return winCanvasController ? winCanvasController->GetMultiplier() : 2;
}

void UIManager::HideRewardedUI() {
  if (winCanvasController) winCanvasController->HideRewardedOfferUI();
}

void UIManager::RefreshShop() {}
void UIManager::ShowShop() {}
void UIManager::HideShop() {}

void UIManager::ShowWinCanvas(const WinCanvasArgs& args) {
  _lastWinCanvas = args;
  ++_winCanvasShown;
  WinCanvasController* win = winCanvasController.Get();
  if (!win) return;
  win->gameObject().SetActive(true);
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

void UIManager::ShowBrandingPopup(bool forceLand) {
  _brandingPopupShown = true;
  engine::Log::Debug(forceLand ? "brand popup: forced offer" : "brand popup");
}

void UIManager::HideBrandingPopUp() {
  if (brandingCanvas) brandingCanvas->gameObject().SetActive(false);
}

void UIManager::OpenBusinessUI() { SetShown(businessUI.Get(), true); }
void UIManager::CloseBusinessUI() { SetShown(businessUI.Get(), false); }
void UIManager::OpenSettingsMenu() {}
void UIManager::CloseSettingsMenu() {}
void UIManager::SwitchVibrationState() {}
void UIManager::SwitchSoundState() {}
void UIManager::ShowSmallBusinessPreview() {}
void UIManager::HideSmallBusinessPreview() {}
bool UIManager::IsClickedOnNonButtonSpace() const { return false; }
