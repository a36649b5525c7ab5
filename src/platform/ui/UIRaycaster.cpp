/*
 * Finds the UI elements under a screen point by running the shared layout walk with a visitor that
 * collects hits. HitTestAll lists them topmost first and HitTest takes the front one. Being
 * interactable does not filter hits; IsInteractable answers that separately.
 */
#include "platform/ui/UIRaycaster.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UILayout.h"

namespace engine {
namespace {

class HitVisitor final : public UIVisitor {
 public:
  HitVisitor(const Vec2& point, std::vector<GameObject*>& hits) : _point(point), _hits(hits) {}

  bool Visit(const UINode& node) override {
    // Descendants inherit this clip or a smaller one, so none of them could contain the point
    // either.
    if (node.clipped && !node.clip.Contains(_point)) return false;
    if (!node.blocksRaycasts) return true;  // a child group cannot switch raycasts back on
    for (const auto& component : node.object->Components()) {
      auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->Enabled() && graphic->raycastTarget &&
          graphic->HitsPoint(node, _point)) {
        _hits.push_back(node.object);
        // One hit per object is enough, however many of its graphics contain the point.
        break;
      }
    }
    return true;
  }

 private:
  Vec2 _point;
  std::vector<GameObject*>& _hits;
};

Vec2 ScreenSize() { return World::HasCurrent() ? Input::ScreenSize() : Vec2(1080, 1920); }

}  // namespace

void UIRaycaster::HitTestAll(const Vec2& screenPoint, std::vector<GameObject*>& out) {
  out.clear();
  HitVisitor visitor(screenPoint, out);
  UILayout::WalkAll(ScreenSize(), visitor);
  // The walk goes back to front; callers want the topmost first.
  std::reverse(out.begin(), out.end());
}

GameObject* UIRaycaster::HitTest(const Vec2& screenPoint) {
  static thread_local std::vector<GameObject*> hits;
  HitTestAll(screenPoint, hits);
  GameObject* top = hits.empty() ? nullptr : hits.front();
  // Emptied so the static vector holds no object pointers between calls; its storage is reused.
  hits.clear();
  return top;
}

bool UIRaycaster::IsInteractable(const GameObject& object) {
  return CanvasGroup::InteractableOf(object);
}

}  // namespace engine
