/*
 * Works out where active UI elements land on screen and hands them to a visitor. Walk starts with
 * the canvas frame and the groups above the canvas; WalkNode then descends depth first, giving
 * each child a copy of its parent's node with opacity, switches and clipping narrowed on the way.
 * A child's frame is derived from its parent's frame, so parents have to come first.
 */
#include "platform/ui/UILayout.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

// A negative scale swaps the corners on its axis, so they are sorted again here.
UIRect UIFrame::ScreenRect() const {
  Vec2 a = ToScreen(rect.min);
  Vec2 b = ToScreen(rect.max);
  return {glm::min(a, b), glm::max(a, b)};
}

UIFrame UILayout::ChildFrame(const UIFrame& parent, const GameObject& child) {
  const RectTransform* rt = child.GetComponent<RectTransform>();
  if (!rt) return parent;
  const Vec2 pivotAt = rt->PivotIn(parent.rect);
  const Vec2 size = rt->SizeIn(parent.rect.Size());
  const Vec3 s = child.transform().LocalScale();
  UIFrame frame;
  frame.origin = parent.ToScreen(pivotAt);
  frame.scale = parent.scale * Vec2(s.x, s.y);
  // Puts the pivot at the local origin: size 200 by 100 with pivot (0.5, 0) gives a rectangle from
  // (-100, 0) to (100, 100).
  frame.rect = {-rt->pivot * size, (Vec2(1) - rt->pivot) * size};
  return frame;
}

UIFrame UILayout::CanvasFrame(const Canvas& canvas, const Vec2& screenSize) {
  UIFrame frame;
  frame.scale = Vec2(canvas.ScaleFactor(screenSize));
  frame.rect = canvas.RectFor(screenSize);
  return frame;
}

namespace {

void WalkNode(GameObject& object, const UINode& parent, bool isRoot, UIVisitor& visitor,
              int& nextClipId) {
  if (!object.ActiveSelf()) return;
  UINode node = parent;
  node.object = &object;
  if (!isRoot) node.frame = UILayout::ChildFrame(parent.frame, object);
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    // Opacities multiply, so 0.5 inside 0.5 gives 0.25, while a switch turned off stays off for
    // everything below.
    node.alpha *= Clamp01(group->alpha);
    node.interactable = node.interactable && group->interactable;
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
  }
  if (!visitor.Visit(node)) return;
  UINode childBase = node;
  const RectMask2D* mask = object.GetComponent<RectMask2D>();
  if (mask && mask->Enabled()) {
    const UIRect own = node.frame.ScreenRect();
    // The mask clips the children, not its own element, which was visited above with the outer
    // clip. Nested masks intersect, so the visible area can only shrink.
    childBase.clip = node.clipped ? node.clip.Intersect(own) : own;
    childBase.clipped = true;
    // The counter belongs to the caller and runs on across canvases, so two masks in one pass
    // never share an id.
    childBase.clipId = nextClipId++;
  }
  // Children may be added or removed by nothing during the walk; index it anyway.
  const auto& children = object.transform().Children();
  for (size_t i = 0; i < children.size(); ++i) {
    WalkNode(children[i]->gameObject(), childBase, false, visitor, nextClipId);
  }
}

}  // namespace

void UILayout::Walk(const Canvas& canvas, const Vec2& screenSize, UIVisitor& visitor,
                    int& nextClipId) {
  GameObject& root = canvas.gameObject();
  if (!root.ActiveInHierarchy() || !canvas.Enabled()) return;
  UINode base;
  base.frame = CanvasFrame(canvas, screenSize);
  // Groups above the canvas still count.
  if (Transform* up = root.transform().Parent()) {
    base.alpha = CanvasGroup::AlphaOf(up->gameObject());
    base.interactable = CanvasGroup::InteractableOf(up->gameObject());
  }
  WalkNode(root, base, true, visitor, nextClipId);
}

void UILayout::WalkAll(const Vec2& screenSize, UIVisitor& visitor) {
  std::vector<Canvas*>& canvases = UISystem::Current().RootCanvases();
  int nextClipId = 0;
  for (size_t i = 0; i < canvases.size(); ++i) Walk(*canvases[i], screenSize, visitor, nextClipId);
}

}  // namespace engine
