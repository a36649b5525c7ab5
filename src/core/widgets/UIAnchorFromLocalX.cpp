/*
 * Mirrors the transform's local X into the anchored X; without a RectTransform nothing happens.
 */
#include "core/widgets/UIAnchorFromLocalX.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void UIAnchorFromLocalX::LateUpdate() {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition.x = transform().LocalPosition().x;
  }
}
