#pragma once
// "Skip this tier?": yes asks the host for a rewarded video and, once it has finished, runs
// the row's finish step; no closes the popup.
#include <string>

#include "core/publisher/VarnelAction.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class BattlePassPanelController;

class BattlePassSkipTierPopupPanel final : public engine::Component {
  ENGINE_COMPONENT(BattlePassSkipTierPopupPanel)

 public:
  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;
  engine::Ref<BattlePassPanelController> _panelController;
  std::string _eventName;
  engine::Ref<engine::RectTransform> _buttonRect;
  VarnelAction<> _onFinished;

  /// Binds the buttons and hides the popup.
  void Initialize(BattlePassPanelController& controller);
  /// Shows the popup and keeps the event name, rectangle and finish step (replacing any
  /// earlier ones).
  void ShowPopup(const std::string& eventName, engine::Ref<engine::RectTransform> buttonRect,
                 std::function<void()> onFinished);
  void HidePopup();

 private:
  void OnYesClicked();
};
