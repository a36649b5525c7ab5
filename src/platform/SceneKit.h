#pragma once
// Shorthands for building scenes by code: a visible solid, a collider, a body, a camera.
// Meshes and materials are shared between callers that ask for the same size and colour,
// so many similar objects stay cheap to keep and to draw.
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;

class SceneKit {
 public:
  /// The one material of `shader` in `color` that every caller asking for both shares, so
  /// their solids batch into one draw.
  static std::shared_ptr<Material> SharedMaterial(const std::string& shader, const Color& color);
  /// Draws `mesh` on `object` with one material per sub-mesh.
  static MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh,
                               std::vector<std::shared_ptr<Material>> materials);
  /// A child of `parent` at `localPosition`.
  static GameObject& Piece(const char* name, GameObject& parent, const Vec3& localPosition);
  /// Everything drawn under `root` neither casts nor catches shadows (flat decor, water).
  static void WithoutShadows(GameObject& root);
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
