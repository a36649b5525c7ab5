#pragma once
// How the pass works, in three groups that fade in one after another.
#include "platform/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

class BattlePassInfoPanel final : public engine::Component {
  ENGINE_COMPONENT(BattlePassInfoPanel)

 public:
  static constexpr float kFadeSeconds = 0.7f;

  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::CanvasGroup> _topContainer;
  engine::Ref<engine::CanvasGroup> _midContainer;
  engine::Ref<engine::CanvasGroup> _bottomContainer;
  engine::Sequence _sequence;

  /// Binds the exit button and hides the popup.
  void Initialize();
  /// Shows it and fades the top, the middle, then the bottom group in.
  void ShowPopup();
  /// Stops the fade, clears the groups and hides it.
  void HidePopup();

  void OnDestroy() override { _sequence.Kill(); }

 private:
  void SetAlphas(float alpha);
};
