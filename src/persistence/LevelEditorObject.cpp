/*
 * Gives a placed object its editing parts and tests pointer rays against its grab sphere. Start
 * creates the collider, the press and release handlers set its radius from the stored
 * `_firstColliderRadius`, and RayEntry reads the live radius, so a held object is hit over a wider
 * area.
 */
#include "persistence/LevelEditorObject.h"

#include <algorithm>
#include <cmath>

#include "persistence/Mover.h"
#include "persistence/Rotator.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/SphereCollider.h"

void LevelEditorObject::Start() {
  const float scaleX = transform().LocalScale().x;
  engine::SphereCollider& sphere = gameObject().AddComponent<engine::SphereCollider>();
  sphere.isTrigger = true;
  // RayEntry multiplies the radius by the world scale, so dividing here cancels it: a uniform
  // scale of 2 under an unscaled parent gives radius 5, which is 10 world units again. A scale
  // near zero divides by 1 instead.
  sphere.radius = kGrabRadius / (std::abs(scaleX) > 1e-6f ? std::abs(scaleX) : 1.0f);
  _firstColliderRadius = sphere.radius;
  _myCollider = sphere;
  if (!_moverScript) _moverScript = gameObject().AddComponent<Mover>();
  if (!_rotatorScript) _rotatorScript = gameObject().AddComponent<Rotator>();
}

void LevelEditorObject::SelectObject() {
  if (Mover* mover = _moverScript.Get()) mover->canMove = true;
}

void LevelEditorObject::RotateObject(int index, float speed) {
  if (Rotator* rotator = _rotatorScript.Get()) rotator->LoadRotator(index, speed);
}

void LevelEditorObject::DestroyEditorObject() {
  engine::World& world = engine::World::Current();
  if (engine::SphereCollider* sphere = _myCollider.Get()) world.Destroy(*sphere);
  if (Mover* mover = _moverScript.Get()) world.Destroy(*mover);
  if (Rotator* rotator = _rotatorScript.Get()) world.Destroy(*rotator);
  world.Destroy(*this);
}

void LevelEditorObject::OnPointerPressed() {
  if (engine::SphereCollider* sphere = _myCollider.Get()) {
    // Computed from the stored radius, not the current one, so repeated presses cannot compound
    // the growth.
    sphere->radius = _firstColliderRadius * kHeldGrowth;
  }
}

void LevelEditorObject::OnPointerReleased() {
  if (engine::SphereCollider* sphere = _myCollider.Get()) sphere->radius = _firstColliderRadius;
}

float LevelEditorObject::RayEntry(const engine::Vec3& origin, const engine::Vec3& direction) const {
  const engine::SphereCollider* sphere = _myCollider.Get();
  if (!sphere || !sphere->IsActiveAndEnabled()) return -1;
  const engine::Vec3 scale = glm::abs(transform().LossyScale());
  const float radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
  const engine::Vec3 centre = transform().TransformPoint(sphere->center);
  const engine::Vec3 toCentre = centre - origin;
  const float along = glm::dot(toCentre, direction);
  // Squared distance from the centre to the ray's line, valid only for a unit direction. For a
  // centre 20 ahead and 6 aside with radius 10: 436 - 400 = 36, half chord 8, entry at 20 - 8 =
  // 12.
  const float miss2 = glm::dot(toCentre, toCentre) - along * along;
  if (miss2 > radius * radius) return -1;
  const float entry = along - std::sqrt(radius * radius - miss2);
  // An origin inside the sphere has its entry behind it and its exit ahead, and counts as a hit at
  // 0; a sphere wholly behind gives -1.
  return entry >= 0 ? entry : (along + std::sqrt(radius * radius - miss2) >= 0 ? 0 : -1);
}
