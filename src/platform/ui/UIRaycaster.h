#pragma once
// The UI hit test: which elements lie under a screen point. An element counts when it is
// active, has an enabled graphic with `raycastTarget`, is not clipped away at that point,
// and every canvas group above it blocks raycasts. Groups that are not interactable still
// block: the press lands on them and goes no further.
#include <vector>

#include "platform/Math.h"

namespace engine {

class GameObject;

class UIRaycaster {
 public:
  /// The topmost element under `screenPoint` (pixels, origin bottom-left), or null.
  /// Not to be kept across frames.
  static GameObject* HitTest(const Vec2& screenPoint);
  /// Every element under the point, topmost first.
  static void HitTestAll(const Vec2& screenPoint, std::vector<GameObject*>& out);
  /// Whether `object` sits in an interactable place: its own and every group above it.
  static bool IsInteractable(const GameObject& object);
};

}  // namespace engine
