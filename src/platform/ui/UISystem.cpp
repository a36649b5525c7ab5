/*
 * Keeps the registered canvases and builds a frame's draw list from them. RootCanvases prunes,
 * sorts and filters the entries into a reused vector; BuildDrawList runs the layout walk over
 * those roots with a DrawVisitor, which lets enabled graphics append their quads in walk order.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UILayout.h"

namespace engine {

UISystem& UISystem::Current() {
  static UISystem system;
  return system;
}

void UISystem::Register(Canvas& canvas) {
  // Removing first keeps one entry per canvas, and one registered again moves behind others of
  // equal sorting order.
  Unregister(canvas);
  _canvases.push_back({Ref<Canvas>(canvas), _nextOrder++});
}

void UISystem::Unregister(Canvas& canvas) {
  const ObjectId id = canvas.Id();
  std::erase_if(_canvases, [&](const Entry& e) { return e.canvas.Id() == id || !e.canvas; });
}

std::vector<Canvas*>& UISystem::RootCanvases() {
  _roots.clear();
  // Canvases of an earlier world read as empty here; drop them.
  std::erase_if(_canvases, [](const Entry& e) { return !e.canvas; });
  // The comparator dereferences the canvases, so dead references have to be erased before the
  // sort.
  std::stable_sort(_canvases.begin(), _canvases.end(), [](const Entry& a, const Entry& b) {
    const int sa = a.canvas->sortingOrder;
    const int sb = b.canvas->sortingOrder;
    return sa != sb ? sa < sb : a.order < b.order;
  });
  for (const Entry& e : _canvases) {
    Canvas* canvas = e.canvas.Get();
    Transform* parent = canvas->transform().Parent();
    // A nested canvas is reached by the walk of the canvas above it; listing it here as well would
    // draw it twice.
    if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;
    if (!canvas->IsActiveAndEnabled()) continue;
    _roots.push_back(canvas);
  }
  return _roots;
}

namespace {

class DrawVisitor final : public UIVisitor {
 public:
  explicit DrawVisitor(UIDrawList& out) : _out(out) {}

  bool Visit(const UINode& node) override {
    int clip = -1;
    if (node.clipped) {
      // Consecutive elements under the same mask share one clip rectangle. When the walk leaves a
      // nested mask, the outer id differs from the last one and its rectangle is pushed again.
      if (node.clipId != _lastClipId) {
        _lastClipId = node.clipId;
        _out.clipRects.push_back({node.clip.min, node.clip.max});
        _lastClipIndex = static_cast<int>(_out.clipRects.size()) - 1;
      }
      clip = _lastClipIndex;
      // Nothing below an element that is clipped away entirely can show.
      if (node.clip.Empty()) return false;
    }
    for (const auto& component : node.object->Components()) {
      auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->Enabled()) graphic->Populate(node, clip, _out);
    }
    return true;
  }

 private:
  UIDrawList& _out;
  int _lastClipId = -1;
  int _lastClipIndex = -1;
};

}  // namespace

const UIDrawList& UISystem::BuildDrawList(const Vec2& screenSize) {
  _drawList.Clear();
  _drawList.screenSize = screenSize;
  DrawVisitor visitor(_drawList);
  UILayout::WalkAll(screenSize, visitor);
  return _drawList;
}

}  // namespace engine
