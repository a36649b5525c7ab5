/*
 * Shows and hides the popup, fading its groups in through one sequence that is stopped before each
 * change.
 */
#include "seasonpass/BattlePassInfoPanel.h"

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

void BattlePassInfoPanel::Initialize() {
  if (engine::Button* exit = _exitButton.Get()) {
    // Clearing first keeps a repeated Initialize from binding the exit twice.
    exit->RemoveAllListeners();
    exit->AddListener(*this, &BattlePassInfoPanel::HidePopup);
  }
  HidePopup();
}

void BattlePassInfoPanel::ShowPopup() {
  // The old fade must stop before the alphas are cleared, or it could raise them again.
  _sequence.Kill();
  SetAlphas(0);
  gameObject().SetActive(true);
  _sequence = engine::DOSequence();
  // Appended fades run in turn: three groups at 0.7 seconds take 2.1 seconds. A missing group adds
  // no pause.
  for (const engine::Ref<engine::CanvasGroup>& group :
       {_topContainer, _midContainer, _bottomContainer}) {
    if (!group) continue;
    _sequence.Append(engine::DOFloat(0, 1, kFadeSeconds, [group](float a) {
                       if (engine::CanvasGroup* g = group.Get()) g->alpha = a;
                     }).SetLink(*group));
  }
  _sequence.SetUpdate(true).SetLink(*this);
}

void BattlePassInfoPanel::HidePopup() {
  _sequence.Kill();
  SetAlphas(0);
  gameObject().SetActive(false);
}

void BattlePassInfoPanel::SetAlphas(float alpha) {
  for (const engine::Ref<engine::CanvasGroup>& group :
       {_topContainer, _midContainer, _bottomContainer}) {
    if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
  }
}
