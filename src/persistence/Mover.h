#pragma once
// Drags its object with the pointer, in the plane at the object's depth on screen, while
// it may move (LevelEditorObject::SelectObject); a release ends that until the next
// selection.
#include "platform/Component.h"
#include "platform/Math.h"

class Mover : public engine::Component {
  ENGINE_COMPONENT(Mover)

 public:
  engine::Vec3 _draggingOffset{0};
  float _zCoord = 0;
  bool canMove = false;

  /// Pointer positions are screen pixels; the main camera films the object.
  void OnPointerPressed(const engine::Vec2& screenPoint);
  void OnPointerDragged(const engine::Vec2& screenPoint);
  void OnPointerReleased();

 private:
  engine::Vec3 PointerWorldPoint(const engine::Vec2& screenPoint) const;
};
