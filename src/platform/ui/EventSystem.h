#pragma once
// Dispatches pointer input to the UI. One lives for the process; a second one stays idle.
// Each frame it reads the first finger (or the mouse when no finger is down): a press goes
// to the control found by the hit test (on the element hit or above it); a release over
// the same control clicks it; a drag beyond a few pixels goes to the scroll view above the
// element and cancels the click. A press anywhere moves the keyboard focus.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/UIPointer.h"

namespace engine {

class GameObject;

class EventSystem final : public Component {
  ENGINE_COMPONENT(EventSystem)

 public:
  /// Screen pixels a press may move before it becomes a drag.
  float dragThreshold = 10;

  /// The control with the keyboard focus (an input field), or null.
  static Component* Selected();
  /// Moves the focus; the control that had it hears OnDeselect.
  static void SetSelected(Component* control);

  /// The press or drag handler on `hit` or its nearest ancestor that has one.
  static Component* FindHandler(GameObject* hit, bool drag);

  void Awake() override;
  void Update() override;

 private:
  void PointerDown(const Vec2& position);
  void PointerMove(const Vec2& position);
  void PointerUp(const Vec2& position);

  static UIPointerHandler* AsHandler(const Ref<Component>& ref);

  static inline Ref<EventSystem> _active;
  static inline Ref<Component> _selected;
  bool _pressed = false;
  bool _dragging = false;
  PointerEvent _event;
  Ref<Component> _pressTarget;
  Ref<Component> _dragTarget;
};

}  // namespace engine
