#pragma once
// A scroll view: a viewport (clipped with a RectMask2D) over a larger content rectangle,
// moved by dragging and, after a flick, by inertia that dies away. Content is anchored
// to the viewport's top-left; the offset is how far it has been scrolled right and down,
// in canvas units, clamped to the content's overhang. UI time is real time, so a paused
// game still scrolls.
#include "platform/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointer.h"

namespace engine {

class ScrollRect final : public Component, public UIPointerHandler {
  ENGINE_COMPONENT(ScrollRect)

 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: this object's own rectangle
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  /// Heard whenever the offset changes, with the new offset.
  UIEvent<Vec2> onValueChanged;

  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  /// How far the content can scroll on each axis.
  Vec2 MaxOffset() const;
  Vec2 ViewportSize() const;
  Vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = Vec2(0); }

  void Update() override;

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

 private:
  float PixelsPerUnit() const;
  void ApplyToContent();

  Vec2 _offset{0};
  Vec2 _velocity{0};
  bool _dragging = false;
  double _lastDragTime = 0;
};

}  // namespace engine
