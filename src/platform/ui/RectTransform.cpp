/*
 * Turns anchors, pivot and size into rectangles, first in the parent's local frame and then on
 * screen. RectIn combines SizeIn and PivotIn, while ScreenRect relies on Frame, which climbs to
 * the outermost canvas and composes the frames back down. Frame caches nothing, so each call walks
 * the hierarchy again.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"

namespace engine {

RectTransform& RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  pivot = Vec2(0.5f);
  // Insets move the edges inwards; the pivot stays in the middle of the shrunk area.
  sizeDelta = -(insetMin + insetMax);
  // The centre moves by half the difference of the insets. Insets of 10 and 30 in a parent 100
  // wide give a size of 60 centred at 40, so the edges land at 10 and 70.
  anchoredPosition = (insetMin - insetMax) * 0.5f;
  return *this;
}

RectTransform& RectTransform::Anchor(Vec2 point, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = point;
  sizeDelta = size;
  anchoredPosition = position;
  return *this;
}

Vec2 RectTransform::SizeIn(const Vec2& parentSize) const {
  return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vec2 RectTransform::PivotIn(const UIRect& parentRect) const {
  const Vec2 size = parentRect.Size();
  const Vec2 lo = parentRect.min + anchorMin * size;
  const Vec2 hi = parentRect.min + anchorMax * size;
  return lo + (hi - lo) * pivot + anchoredPosition;
}

UIRect RectTransform::RectIn(const UIRect& parentRect) const {
  const Vec2 size = SizeIn(parentRect.Size());
  const Vec2 at = PivotIn(parentRect);
  return {at - pivot * size, at + (Vec2(1) - pivot) * size};
}

UIRect RectTransform::ScreenRect() const { return Frame().ScreenRect(); }

UIFrame RectTransform::Frame() const {
  std::vector<GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (Transform* t = &transform(); t; t = t->Parent()) {
    chain.push_back(&t->gameObject());
    // Overwriting on each hit leaves the canvas found last, which is the outermost.
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) canvas = c;
  }
  if (!canvas) return {};
  // The outermost canvas is the root; walk down from it.
  size_t start = chain.size();
  while (start > 0 && chain[start - 1] != &canvas->gameObject()) --start;
  const Vec2 screen = World::HasCurrent() ? Input::ScreenSize() : Canvas::kReferenceResolution;
  UIFrame frame = UILayout::CanvasFrame(*canvas, screen);
  // Starts just below the canvas and ends at index 0, this element. When the canvas sits on this
  // very object the loop does not run.
  for (size_t i = start - 1; i-- > 0;) frame = UILayout::ChildFrame(frame, *chain[i]);
  return frame;
}

}  // namespace engine
