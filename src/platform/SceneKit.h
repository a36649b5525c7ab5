#pragma once
// Shorthands for building scenes by code: a visible solid, a collider, a body, a camera.
// Meshes and materials are shared between callers that ask for the same size and colour,
// so many similar objects stay cheap to keep and to draw.
#include <memory>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {

class Material;

class SceneKit {
 public:
  /// A lit box of `size` centred on the object.
  static void AddBox(GameObject& object, const Vec3& size, const Color& color);
  /// The one lit material of that colour that AddBox and AddCylinder share; restyling it
  /// restyles every object drawn in that colour.
  static std::shared_ptr<Material> SharedLitMaterial(const Color& color);
  /// A lit upright cylinder centred on the object.
  static void AddCylinder(GameObject& object, float radius, float height, const Color& color);
  static void AddBoxCollider(GameObject& object, const Vec3& size, bool isTrigger,
                             const Vec3& center = Vec3(0));
  static void AddSphereCollider(GameObject& object, float radius, bool isTrigger);
  /// A body that moves only where the game puts it (it still reports triggers).
  static void AddKinematicBody(GameObject& object);
  /// The main camera, clearing to the sky.
  static void AddCamera(GameObject& object);
};

}  // namespace engine
