#pragma once
// The shared walk over a canvas tree: the drawing pass and the hit test see exactly the
// same rectangles, opacities, switches and clipping.
#include "platform/Math.h"
#include "platform/ui/UIRect.h"

namespace engine {

class Canvas;
class GameObject;

/// An element's local frame: screen pixels = origin + scale * local canvas units. Its own
/// rectangle is given in that frame (the pivot is the frame's origin).
struct UIFrame {
  Vec2 origin{0};
  Vec2 scale{1};
  UIRect rect;

  Vec2 ToScreen(const Vec2& local) const { return origin + scale * local; }
  Vec2 ToLocal(const Vec2& screen) const { return (screen - origin) / scale; }
  UIRect ScreenRect() const;
};

/// What the walk knows about one active element.
struct UINode {
  GameObject* object = nullptr;  // valid for the walk only
  UIFrame frame;
  float alpha = 1;             // product of the groups above and on it
  bool interactable = true;    // every group above and on it is interactable
  bool blocksRaycasts = true;  // every group above and on it blocks raycasts
  bool clipped = false;        // a mask above it clips it to `clip`
  UIRect clip;                 // screen pixels
  int clipId = -1;             // the same id for every element under the same mask
};

class UIVisitor {
 public:
  virtual ~UIVisitor() = default;
  /// Called parent first, siblings in order; false skips the element's children.
  virtual bool Visit(const UINode& node) = 0;
};

namespace UILayout {
/// The frame a child gets inside `parent` (its rect transform; none: it fills the parent).
UIFrame ChildFrame(const UIFrame& parent, const GameObject& child);
/// The root frame of a canvas on a screen of `screenSize` pixels.
UIFrame CanvasFrame(const Canvas& canvas, const Vec2& screenSize);
/// Walks the active elements of `canvas`. `nextClipId` numbers the masks met.
void Walk(const Canvas& canvas, const Vec2& screenSize, UIVisitor& visitor, int& nextClipId);
/// Walks every enabled root canvas in drawing order.
void WalkAll(const Vec2& screenSize, UIVisitor& visitor);
}  // namespace UILayout

}  // namespace engine
