#pragma once
// What a UI control hears from the pointer (a finger, or the mouse). Controls implement
// the parts they need; the event system finds them on the element hit or above it.
#include "platform/Math.h"

namespace engine {

struct PointerEvent {
  Vec2 position{0};       // screen pixels, origin bottom-left
  Vec2 pressPosition{0};  // where the press began
  Vec2 delta{0};          // movement since the last event
};

class UIPointerHandler {
 public:
  virtual ~UIPointerHandler() = default;

  /// Takes presses: down, up, and a click when the press ends on it.
  virtual bool HandlesPress() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  /// Takes drags (scroll views). A drag that starts cancels the click of the press.
  virtual bool HandlesDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Keyboard focus (input fields): lost when a press lands elsewhere.
  virtual void OnDeselect() {}
};

}  // namespace engine
