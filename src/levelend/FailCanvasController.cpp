/*
 * Fades the level-failed card in and passes one retry press on to EventManager; later presses are
 * dropped.
 */
#include "levelend/FailCanvasController.h"

#include "core/EventManager.h"
#include "platform/tween/Tweens.h"

void FailCanvasController::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = failCanvasGroup.Get()) group->alpha = alpha;
}

void FailCanvasController::Appear() {
  engine::CanvasGroup* group = failCanvasGroup.Get();
  if (!group) return;
  engine::Ref<engine::CanvasGroup> ref(*group);
  // The fade starts from the group's current alpha, so it shows only if SetAlpha has lowered that
  // first.
  engine::To([ref] { return ref ? ref->alpha : 1.0f; },
             [ref](float a) {
               if (engine::CanvasGroup* g = ref.Get()) g->alpha = a;
             },
             1.0f, fadeInDuration)
      .SetLink(*group);
}

void FailCanvasController::OnRetryClicked() {
  if (_left) return;
  _left = true;
  if (engine::CanvasGroup* group = failCanvasGroup.Get()) group->interactable = false;
  EventManager::OnRetryClicked();
}
