/*
 * Walks from an object up through its parents and combines the enabled canvas groups it meets;
 * with none, alpha is 1 and the object is interactable.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace engine {

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  for (const Transform* t = &object.transform(); t; t = t->Parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      // Two groups at 0.5 give 0.25; clamping first keeps one group from brightening another.
      if (g->Enabled()) alpha *= Clamp01(g->alpha);
    }
  }
  return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->Parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (g->Enabled() && !g->interactable) return false;
    }
  }
  return true;
}

}  // namespace engine
