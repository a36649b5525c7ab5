#pragma once
// Opacity and interactivity of a whole UI subtree. Nested groups multiply their alphas and
// combine their switches: an element is interactable only when every group above it is,
// and is seen by the hit test only when every group above it blocks raycasts.
#include "platform/Component.h"

namespace engine {

class CanvasGroup final : public Component {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// The combined values of every enabled group from `object` up to its root.
  static float AlphaOf(const class GameObject& object);
  static bool InteractableOf(const class GameObject& object);
};

}  // namespace engine
