/*
 * Turns touch or mouse state into a press, drags and a release for one object at a time. Update
 * picks the input source each frame and drives Press, Drag and Release, with `_down` marking a
 * hold on the world and `_held` the object that hears it. The object is chosen at the press and
 * kept until the release, even when the pointer leaves its grab area.
 */
#include "persistence/LevelEditorPointer.h"

#include <limits>

#include "persistence/LevelEditorObject.h"
#include "persistence/Mover.h"
#include "persistence/Rotator.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRaycaster.h"

LevelEditorObject* LevelEditorPointer::ObjectAt(const engine::Vec2& screenPoint) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  // RayEntry and the distance along the ray below both need a unit direction.
  const engine::Vec3 direction = glm::normalize(ray.direction);
  LevelEditorObject* best = nullptr;
  float bestMiss = std::numeric_limits<float>::max();
  float bestEntry = std::numeric_limits<float>::max();
  for (LevelEditorObject* object :
       engine::World::Current().FindObjectsOfType<LevelEditorObject>()) {
    const float entry = object->RayEntry(ray.origin, direction);
    if (entry < 0) continue;
    const engine::Vec3 toCentre = object->transform().Position() - ray.origin;
    const float along = glm::dot(toCentre, direction);
    const float miss = glm::length(toCentre - along * direction);
    // The smaller distance from ray to middle wins, even over an object that is nearer along the
    // ray: 2 beats 5 whatever the entries. Only within 1e-4 does the nearer entry decide.
    if (miss < bestMiss - 1e-4f || (miss < bestMiss + 1e-4f && entry < bestEntry)) {
      best = object;
      bestMiss = miss;
      bestEntry = entry;
    }
  }
  return best;
}

void LevelEditorPointer::Update() {
  const engine::InputState& in = engine::Input::State();
  const engine::Touch* touch = in.touches.empty() ? nullptr : &in.touches.front();
  const engine::Vec2 point = touch ? touch->position : in.mousePosition;
  const bool began = touch ? touch->phase == engine::TouchPhase::Began : in.mousePressed;
  const bool ended = touch ? (touch->phase == engine::TouchPhase::Ended ||
                              touch->phase == engine::TouchPhase::Canceled)
                           : in.mouseReleased;
  if (began) Press(point);
  // The press frame sends no drag, because Press has just stored this point. A press and release
  // in one frame still run in that order.
  if (_down && !began) Drag(point);
  // The second half ends a hold whose end was never reported, such as a touch that left the list
  // without an Ended phase.
  if (ended || (_down && !touch && !in.mouseHeld && !began)) Release();
}

void LevelEditorPointer::Press(const engine::Vec2& point) {
  _down = true;
  _last = point;
  _held.Reset();
  if (engine::UIRaycaster::HitTest(point)) {
    // Clearing `_down` keeps the whole gesture from the world: no drags follow, and a later
    // Release finds nothing held.
    _down = false;
    return;
  }
  LevelEditorObject* object = ObjectAt(point);
  if (onPressed) onPressed(object);
  if (!object) return;
  _held = object;
  object->OnPointerPressed();
  if (Mover* mover = object->_moverScript.Get()) mover->OnPointerPressed(point);
}

void LevelEditorPointer::Drag(const engine::Vec2& point) {
  LevelEditorObject* object = _held.Get();
  const float dx = point.x - _last.x;
  _last = point;
  if (!object) return;
  if (Rotator* rotator = object->_rotatorScript.Get()) {
    const engine::Camera* camera = engine::Camera::Main();
    // Tested against the grab area as enlarged by the press. The Rotator hears a drag inside it
    // and an exit outside it, while the Mover below hears every drag.
    const bool over = camera && [&] {
      const engine::Ray ray = camera->ScreenPointToRay(point);
      return object->RayEntry(ray.origin, glm::normalize(ray.direction)) >= 0;
    }();
    if (over) {
      rotator->OnPointerDragged(dx);
    } else {
      rotator->OnPointerExit();
    }
  }
  if (Mover* mover = object->_moverScript.Get()) mover->OnPointerDragged(point);
}

void LevelEditorPointer::Release() {
  _down = false;
  LevelEditorObject* object = _held.Get();
  // Cleared before the handlers run, so Held() is already null inside `onReleased`; the local
  // pointer carries the object through.
  _held.Reset();
  if (!object) return;
  if (Mover* mover = object->_moverScript.Get()) mover->OnPointerReleased();
  object->OnPointerReleased();
  if (onReleased) onReleased(*object);
}

LevelEditorObject* LevelEditorPointer::Held() const { return _held.Get(); }
