/*
 * Confirms a tier skip with the player and hands the request to the host through OnShowRewarded.
 * Initialize binds the buttons, ShowPopup stores one request and OnYesClicked passes it on. Yes
 * leaves the popup open: it hides when the finish callback runs, and the other callbacks passed
 * along are empty.
 */
#include "seasonpass/BattlePassSkipTierPopupPanel.h"

#include "platform/GameObject.h"
#include "seasonpass/BattlePassPanelController.h"

void BattlePassSkipTierPopupPanel::Initialize(BattlePassPanelController& controller) {
  _panelController = controller;
  if (engine::Button* yes = _yesButton.Get()) {
    // Old listeners go first, so that a second Initialize does not make one press act twice.
    yes->RemoveAllListeners();
    yes->AddListener(*this, &BattlePassSkipTierPopupPanel::OnYesClicked);
  }
  if (engine::Button* no = _noButton.Get()) {
    no->RemoveAllListeners();
    no->AddListener(*this, &BattlePassSkipTierPopupPanel::HidePopup);
  }
  HidePopup();
}

void BattlePassSkipTierPopupPanel::ShowPopup(const std::string& eventName,
                                             engine::Ref<engine::RectTransform> buttonRect,
                                             std::function<void()> onFinished) {
  _eventName = eventName;
  _buttonRect = buttonRect;
  _onFinished.Clear();
  if (onFinished) _onFinished.Add(std::move(onFinished), "OnSkipTierFinished");
  gameObject().SetActive(true);
}

void BattlePassSkipTierPopupPanel::HidePopup() { gameObject().SetActive(false); }

void BattlePassSkipTierPopupPanel::OnYesClicked() {
  // The step kept now is the one that runs, whenever the video ends.
  auto finished = [step = _onFinished,
                   popup = engine::Ref<BattlePassSkipTierPopupPanel>(*this)]() mutable {
    step.Invoke();
    if (BattlePassSkipTierPopupPanel* p = popup.Get()) p->HidePopup();
  };
  BattlePassPanelController::OnShowRewarded.Invoke(
      _eventName, _buttonRect, finished, [] {}, [] {}, [](bool) {});
}
