/*
 * Drags an object by holding the gap between it and the pointer constant. The press records depth
 * and gap, each drag adds the gap to the pointer's world point, and the release clears canMove.
 */
#include "persistence/Mover.h"

#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

engine::Vec3 Mover::PointerWorldPoint(const engine::Vec2& screenPoint) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return transform().Position();
  return camera->ScreenToWorldPoint(engine::Vec3(screenPoint, _zCoord),
                                    engine::Input::ScreenSize());
}

void Mover::OnPointerPressed(const engine::Vec2& screenPoint) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  // Must precede the offset, because PointerWorldPoint projects at the depth stored here.
  _zCoord = camera->WorldToScreenPoint(transform().Position()).z;
  _draggingOffset = transform().Position() - PointerWorldPoint(screenPoint);
}

void Mover::OnPointerDragged(const engine::Vec2& screenPoint) {
  if (!canMove) return;
  transform().SetPosition(PointerWorldPoint(screenPoint) + _draggingOffset);
}

void Mover::OnPointerReleased() { canMove = false; }
