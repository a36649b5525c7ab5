/*
 * Stacks the children downward in one pass, arranging nested groups first because their heights
 * are read right after, and then fits its own height to the total.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
  float y = paddingTop;
  float used = 0;
  bool first = true;
  for (Transform* child : transform().Children()) {
    GameObject& object = child->gameObject();
    if (!object.ActiveSelf()) continue;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) continue;
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
      group->Arrange();
    }
    const float height = rect->sizeDelta.y;
    if (height <= 0) continue;
    // The gap goes before later children, so none trails: heights 100 and 50 with spacing 24 use
    // 174.
    if (!first) {
      y += spacing;
      used += spacing;
    }
    first = false;
    PlaceFromTop(*rect, rect->anchoredPosition.x, y);
    y += height;
    used += height;
  }
  FitHeight(used);
}

}  // namespace engine
