/*
 * Shared arithmetic for sizing a group and hanging children from its top.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGroup::FitHeight(float contentHeight) {
  if (!fitHeight) return;
  if (auto* own = gameObject().GetComponent<RectTransform>()) {
    own->sizeDelta.y = paddingTop + contentHeight + paddingBottom;
  }
}

void LayoutGroup::PlaceFromTop(RectTransform& child, float x, float fromTop) {
  // With anchors and pivot on the top edge and y upwards, 324 units down is -324.
  child.anchorMin.y = child.anchorMax.y = 1;
  child.pivot.y = 1;
  child.anchoredPosition = {x, -fromTop};
}

}  // namespace engine
