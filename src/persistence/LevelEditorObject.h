#pragma once
// Makes a placed object editable: at start it adds a sphere trigger as its grab area (about
// 10 world units whatever the object's scale; ten times that while the pointer holds it),
// a Mover and a Rotator.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class SphereCollider;
}
class Mover;
class Rotator;

class LevelEditorObject : public engine::Component {
  ENGINE_COMPONENT(LevelEditorObject)

 public:
  static constexpr float kGrabRadius = 10;  // world units
  static constexpr float kHeldGrowth = 10;  // while the pointer holds the object

  engine::Ref<engine::SphereCollider> _myCollider;
  engine::Ref<Mover> _moverScript;
  engine::Ref<Rotator> _rotatorScript;
  float _firstColliderRadius = 0;

  void Start() override;

  /// Allows the next drag to move the object.
  void SelectObject();
  void RotateObject(int _index, float _speed);
  /// Removes the grab area, the Mover, the Rotator and this component.
  void DestroyEditorObject();

  void OnPointerPressed();
  void OnPointerReleased();
  /// Where the ray from `origin` along `direction` (unit length) enters the grab area, as a
  /// distance along the ray; negative when it misses.
  float RayEntry(const engine::Vec3& origin, const engine::Vec3& direction) const;
};
