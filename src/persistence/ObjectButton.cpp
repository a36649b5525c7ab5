/*
 * Runs a button's list of calls when its name is pressed or a pointer press lands on it. Update
 * looks for the press each frame and tests interactable alone; Interact then applies the full
 * CanBePressed test, also for callers from outside.
 */
#include "persistence/ObjectButton.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRaycaster.h"

bool ObjectButton::CanBePressed() const { return interactable && IsActiveAndEnabled(); }

void ObjectButton::Interact() {
  if (!CanBePressed()) return;
  // A call may destroy things or add calls; work on a copy.
  const std::vector<Call> calls = interactEvent;
  for (const Call& call : calls) {
    // The reference is resolved just before its call, so a target destroyed by an earlier call in
    // this loop is skipped.
    if (engine::Component* target = call.target.Get()) call.invoke(*target);
  }
}

bool ObjectButton::IsUnderPointer(const engine::Vec2& screenPoint) const {
  if (engine::UIRaycaster::HitTest(screenPoint)) return false;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  const auto hit =
      engine::World::Current().physics().Raycast(ray.origin, ray.direction, camera->farClip);
  if (!hit || !hit->collider) return false;
  const engine::Transform& hitTransform = hit->collider->transform();
  // A collider on a child object counts as part of the button.
  return &hitTransform == &transform() || hitTransform.IsChildOf(transform());
}

void ObjectButton::Update() {
  if (!interactable) return;
  const engine::InputState& in = engine::Input::State();
  if (engine::Input::WasControlPressed(gameObject().Name())) {
    Interact();
    // Leaving here keeps a name press and a pointer press in the same frame from running the event
    // twice.
    return;
  }
  // The first finger, or the mouse when no finger is down, as the UI reads it.
  const engine::Touch* touch = in.touches.empty() ? nullptr : &in.touches.front();
  const bool pressed = touch ? touch->phase == engine::TouchPhase::Began : in.mousePressed;
  if (pressed && IsUnderPointer(touch ? touch->position : in.mousePosition)) Interact();
}
