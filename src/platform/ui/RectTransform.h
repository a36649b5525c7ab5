#pragma once
// Where a UI element sits inside its parent, as in the usual engines: the anchors are
// fractions of the parent's rectangle; with equal anchors the element has the size
// `sizeDelta`, with spread anchors it stretches and `sizeDelta` is added to the spread.
// The pivot (fractions of the element's own size) sits at the anchor point plus
// `anchoredPosition`, and scaling (the object's local scale) happens about the pivot.
// Units are canvas units (the reference resolution); the Canvas maps them to pixels.
// The object's Transform position is not used by the UI; tween `anchoredPosition` instead.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"

namespace engine {

class RectTransform final : public Component {
  ENGINE_COMPONENT(RectTransform)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  /// Fills the parent: anchors at the corners, no size change.
  RectTransform& Stretch(Vec2 insetMin = Vec2(0), Vec2 insetMax = Vec2(0));
  /// Anchors and pivot at one point of the parent (e.g. {0.5, 1} for the top middle).
  RectTransform& Anchor(Vec2 point, Vec2 size, Vec2 position = Vec2(0));

  /// The element's size given its parent's size.
  Vec2 SizeIn(const Vec2& parentSize) const;
  /// The element's rectangle in its parent's local frame, whose rectangle is `parentRect`.
  UIRect RectIn(const UIRect& parentRect) const;
  /// The pivot's place in the parent's local frame.
  Vec2 PivotIn(const UIRect& parentRect) const;

  /// The element's rectangle on screen in pixels (walks up to its canvas; scaling
  /// included). Empty when the element is not under a canvas.
  UIRect ScreenRect() const;
  /// The element's frame (pixels per unit, its rectangle in its own units), found by
  /// walking up to its canvas. A frame of scale 1 and an empty rectangle outside a canvas.
  UIFrame Frame() const;
  /// The element's size in its own units.
  Vec2 Size() const { return Frame().rect.Size(); }
};

}  // namespace engine
