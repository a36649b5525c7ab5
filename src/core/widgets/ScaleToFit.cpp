/*
 * Finds the room the parent offers, turns it into one uniform scale and writes that to the
 * transform. FitScale does the arithmetic for a given parent size and changes nothing; Fit
 * supplies the current size and applies the result.
 */
#include "core/widgets/ScaleToFit.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayout.h"

float ScaleToFit::FitScale(engine::Vec2 parentSize) const {
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return 1;
  const engine::Vec2 size = rect->SizeIn(parentSize);
  // The room it needs: its size, and its offset from the middle on both sides.
  const engine::Vec2 offset = glm::abs(rect->anchoredPosition);
  const engine::Vec2 needed = size + 2.0f * (offset + margin);
  // Starting at 1 caps the result, and the tighter axis wins. Without offset or margin, 600 x 1200
  // in 1920 x 1080 gives 3.2 and 0.9, so 0.9. An axis with no extent is passed over, which avoids
  // dividing by zero.
  float scale = 1;
  if (needed.x > 0 && parentSize.x > 0) scale = std::min(scale, parentSize.x / needed.x);
  if (needed.y > 0 && parentSize.y > 0) scale = std::min(scale, parentSize.y / needed.y);
  return scale;
}

void ScaleToFit::Fit() {
  const engine::Transform* parent = transform().Parent();
  if (!parent) return;
  // The parent is another element, or the canvas itself.
  engine::Vec2 room(0);
  if (const auto* rect = parent->gameObject().GetComponent<engine::RectTransform>()) {
    room = rect->Size();
  } else if (const auto* canvas = parent->gameObject().GetComponent<engine::Canvas>()) {
    room = engine::UILayout::CanvasFrame(*canvas, engine::Input::ScreenSize()).rect.Size();
  } else {
    return;
  }
  const float scale = FitScale(room);
  // Runs each frame, so an unchanged scale is not written again.
  if (transform().LocalScale() != engine::Vec3(scale, scale, 1)) {
    transform().SetLocalScale({scale, scale, 1});
  }
}
