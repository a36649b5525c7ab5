/*
 * Turns the first touch, or the mouse when there is none, into press, drag and click calls on UI
 * handlers. Update drives PointerDown, PointerMove and PointerUp, which share one event and two
 * targets picked at press time, one for the press and one for the drag. Starting a drag drops the
 * press target, so no click can follow. Targets are checked again before each call, because an
 * earlier handler may have disabled them.
 */
#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/UIRaycaster.h"

namespace engine {

Component* EventSystem::Selected() { return _selected.Get(); }

void EventSystem::SetSelected(Component* control) {
  Component* previous = _selected.Get();
  if (previous == control) return;
  // Stored before OnDeselect runs, so a handler that reads Selected already sees the new focus.
  _selected = Ref<Component>(control);
  if (auto* handler = dynamic_cast<UIPointerHandler*>(previous)) handler->OnDeselect();
}

Component* EventSystem::FindHandler(GameObject* hit, bool drag) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) {
    for (const auto& component : t->gameObject().Components()) {
      auto* handler = dynamic_cast<UIPointerHandler*>(component.get());
      // A disabled handler doesn't end the search; the next component or an ancestor may still
      // take the pointer.
      if (!handler || !component->Enabled()) continue;
      if (drag ? handler->HandlesDrag() : handler->HandlesPress()) return component.get();
    }
  }
  return nullptr;
}

UIPointerHandler* EventSystem::AsHandler(const Ref<Component>& ref) {
  Component* c = ref.Get();
  return c && c->IsActiveAndEnabled() ? dynamic_cast<UIPointerHandler*>(c) : nullptr;
}

void EventSystem::Awake() {
  if (!_active) _active = Ref<EventSystem>(*this);
}

void EventSystem::Update() {
  // Claimed here as well as in Awake, so an idle event system takes over once the active reference
  // is empty.
  if (!_active) _active = Ref<EventSystem>(*this);
  if (_active.Get() != this) return;
  const InputState& in = Input::State();
  const Touch* touch = in.touches.empty() ? nullptr : &in.touches.front();
  const bool down = touch ? touch->phase == TouchPhase::Began : in.mousePressed;
  const bool up = touch ? touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled
                        : in.mouseReleased;
  const Vec2 position = touch ? touch->position : in.mousePosition;
  if (down) {
    if (_pressed) PointerUp(_event.position);  // a lost release: end the old press first
    PointerDown(position);
  } else if (_pressed) {
    PointerMove(position);
  }
  // Not an else branch: a mouse press and release in the same frame run both steps and can still
  // click.
  if (up && _pressed) PointerUp(position);
}

void EventSystem::PointerDown(const Vec2& position) {
  GameObject* hit = UIRaycaster::HitTest(position);
  _pressed = true;
  _dragging = false;
  _event = {position, position, Vec2(0)};
  _pressTarget = Ref<Component>(FindHandler(hit, false));
  _dragTarget = Ref<Component>(FindHandler(hit, true));
  // The focus stays only when the press lands on the focused control itself.
  if (Selected() && Selected() != _pressTarget.Get()) SetSelected(nullptr);
  if (UIPointerHandler* h = AsHandler(_pressTarget)) h->OnPointerDown(_event);
}

void EventSystem::PointerMove(const Vec2& position) {
  if (position == _event.position) return;
  _event.delta = position - _event.position;
  _event.position = position;
  // Distance is measured from the press position, not the last move: with a threshold of 10,
  // moving 6 and then 5 pixels the same way starts the drag at 11.
  if (!_dragging && _dragTarget && glm::length(position - _event.pressPosition) > dragThreshold) {
    _dragging = true;
    if (UIPointerHandler* h = AsHandler(_pressTarget)) h->OnPointerUp(_event);
    _pressTarget.Reset();
    if (UIPointerHandler* h = AsHandler(_dragTarget)) h->OnBeginDrag(_event);
  }
  if (_dragging) {
    if (UIPointerHandler* h = AsHandler(_dragTarget)) h->OnDrag(_event);
  }
}

void EventSystem::PointerUp(const Vec2& position) {
  // The final move comes first, so a release that jumps past the threshold ends as a drag instead
  // of a click.
  PointerMove(position);
  _pressed = false;
  if (_dragging) {
    _dragging = false;
    if (UIPointerHandler* h = AsHandler(_dragTarget)) h->OnEndDrag(_event);
  }
  // The copy keeps the target for the calls below while the members are cleared before those
  // handlers run. After a drag it is empty and the method returns early.
  Ref<Component> pressed = _pressTarget;
  _pressTarget.Reset();
  _dragTarget.Reset();
  UIPointerHandler* h = AsHandler(pressed);
  if (!h) return;
  h->OnPointerUp(_event);
  // A click needs the release over the control that took the press.
  if (FindHandler(UIRaycaster::HitTest(position), false) == pressed.Get()) {
    // Looked up again because OnPointerUp may have disabled the control.
    if (UIPointerHandler* again = AsHandler(pressed)) again->OnPointerClick(_event);
  }
}

}  // namespace engine
