/*
 * Builds visible and physical parts onto game objects, reusing meshes and materials through caches
 * that live as long as the program. AddBox and AddCylinder look up a mesh by rounded size, then go
 * through AddVisual to a shared "Lit" material and AddMesh. Visuals, colliders and bodies are
 * added separately, so a solid that is both seen and hit needs a call for each.
 */
#include "platform/SceneKit.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// Sizes and colours to a thousandth, so near-equal ones share a mesh or a material. Kept as
// floats: a size may be far beyond what an int holds.
using Key = std::tuple<float, float, float, float>;

Key KeyOf(float a, float b, float c, float d = 0) {
  // NaN becomes 0 because it compares false with everything, which would break the ordering
  // std::map relies on. 0.5004 and 0.5 both give 0.5.
  auto q = [](float v) { return std::isnan(v) ? 0.0f : std::round(v * 1000.0f) / 1000.0f; };
  return {q(a), q(b), q(c), q(d)};
}

void AddVisual(GameObject& object, std::shared_ptr<Mesh> mesh, const Color& color) {
  SceneKit::AddMesh(object, std::move(mesh), {SceneKit::SharedMaterial("Lit", color)});
}

}  // namespace

std::shared_ptr<Material> SceneKit::SharedMaterial(const std::string& shader, const Color& color) {
  static std::map<std::pair<std::string, Key>, std::shared_ptr<Material>> cache;
  // The first caller for a key decides the exact colour; a later one that rounds to the same
  // thousandths gets that material unchanged. It is shared, so a change made through any returned
  // pointer shows on every object using it.
  auto& slot = cache[{shader, KeyOf(color.r, color.g, color.b, color.a)}];
  if (!slot) {
    slot = std::make_shared<Material>(shader, shader);
    slot->SetMainColor(color);
  }
  return slot;
}

MeshRenderer& SceneKit::AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh,
                                std::vector<std::shared_ptr<Material>> materials) {
  object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  return renderer;
}

std::shared_ptr<Material> SceneKit::SharedLitMaterial(const Color& color) {
  return SharedMaterial("Lit", color);
}

void SceneKit::AddBox(GameObject& object, const Vec3& size, const Color& color) {
  static std::map<Key, std::shared_ptr<Mesh>> cache;
  // The mesh is built from the first exact size asked for and then serves every size with the same
  // key, so editing it would alter all those boxes.
  auto& mesh = cache[KeyOf(size.x, size.y, size.z)];
  if (!mesh) mesh = MeshBuilder::Box(size);
  AddVisual(object, mesh, color);
}

GameObject& SceneKit::Piece(const char* name, GameObject& parent, const Vec3& localPosition) {
  // The piece is made in the current world, so one must exist. Its position is set after parenting
  // and is relative to `parent`.
  GameObject& piece = World::Current().CreateGameObject(name, &parent.transform());
  piece.transform().SetLocalPosition(localPosition);
  return piece;
}

void SceneKit::WithoutShadows(GameObject& root) {
  // The flags belong to each renderer, not to the shared material, so other objects in the same
  // colour keep their shadows. Renderers added under `root` later are not covered.
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
    renderer->castShadows = false;
    renderer->receiveShadows = false;
  }
}

void SceneKit::AddCylinder(GameObject& object, float radius, float height, const Color& color) {
  static std::map<Key, std::shared_ptr<Mesh>> cache;
  // The last 0 only fills the key. Boxes and cylinders have separate caches, so equal numbers
  // never mix up the two shapes.
  auto& mesh = cache[KeyOf(radius, height, 0)];
  if (!mesh) mesh = MeshBuilder::Cylinder(radius, height);
  AddVisual(object, mesh, color);
}

void SceneKit::AddBoxCollider(GameObject& object, const Vec3& size, bool isTrigger,
                              const Vec3& center) {
  // Takes its own size rather than the drawn one, so the two can differ, and changing one does not
  // change the other.
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.size = size;
  box.center = center;
  box.isTrigger = isTrigger;
}

void SceneKit::AddSphereCollider(GameObject& object, float radius, bool isTrigger) {
  SphereCollider& sphere = object.AddComponent<SphereCollider>();
  sphere.radius = radius;
  sphere.isTrigger = isTrigger;
}

void SceneKit::AddKinematicBody(GameObject& object) {
  RigidBody& body = object.AddComponent<RigidBody>();
  body.isKinematic = true;
  body.useGravity = false;
}

void SceneKit::AddCamera(GameObject& object) {
  object.SetTag(Camera::kMainCameraTag);
  Camera& camera = object.AddComponent<Camera>();
  camera.clearMode = CameraClearMode::Skybox;
  // Anything further than 400 units from the camera is cut off.
  camera.farClip = 400;
}

}  // namespace engine
