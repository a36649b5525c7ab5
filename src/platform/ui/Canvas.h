#pragma once
// A screen-space canvas: the root of a UI tree. Its children are laid out in canvas units
// of a reference resolution (portrait 1080 x 1920) and scaled to the screen, matching the
// screen's width, its height, or a blend of the two.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UIRect.h"

namespace engine {

class Canvas final : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  Vec2 referenceResolution = kReferenceResolution;
  /// 0: the width decides the scale, 1: the height, between: a blend in log space.
  float matchWidthOrHeight = 0;
  /// Canvases draw in rising order; equal orders draw in the order they were enabled.
  int sortingOrder = 0;

  /// Pixels per canvas unit on a screen of `screenSize` pixels.
  float ScaleFactor(const Vec2& screenSize) const;
  /// The canvas rectangle in canvas units: (0, 0) to the screen size over the scale.
  UIRect RectFor(const Vec2& screenSize) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
