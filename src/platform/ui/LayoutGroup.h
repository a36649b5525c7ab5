#pragma once
// Base of the components that place their children (grids, stacks). A group arranges its
// active children when it is enabled and again before every draw, so children added,
// moved or switched on and off meanwhile find their place within the frame. Padding is in
// canvas units; a group that fits its height sizes its own rect transform to its children
// (its vertical anchors must meet, so that `sizeDelta.y` is its height).
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  float paddingTop = 0;
  float paddingBottom = 0;
  bool fitHeight = true;

  /// Places the children now.
  virtual void Arrange() = 0;

  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  /// The height the children took, padding included, becomes the group's own.
  void FitHeight(float contentHeight);
  /// Hangs `child` from the top of the group, `fromTop` units down, keeping its size.
  static void PlaceFromTop(RectTransform& child, float x, float fromTop);
};

}  // namespace engine
