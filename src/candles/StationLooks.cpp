#include "candles/StationLooks.h"

#include <map>

#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

std::shared_ptr<engine::Mesh> BuildJoinedBoxes(const std::vector<Vec3>& sizes,
                                               const std::vector<Vec3>& offsets) {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<engine::Vec2> uvs;
  std::vector<std::vector<uint32_t>> parts;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const std::shared_ptr<engine::Mesh> box = engine::MeshBuilder::Box(sizes[i]);
    const auto base = static_cast<uint32_t>(vertices.size());
    const Vec3 offset = i < offsets.size() ? offsets[i] : Vec3(0);
    for (size_t v = 0; v < box->VertexCount(); ++v) {
      vertices.push_back(box->Vertices()[v] + offset);
      normals.push_back(box->Normals()[v]);
      uvs.push_back(box->Uvs()[v]);
    }
    std::vector<uint32_t>& indices = parts.emplace_back();
    for (uint32_t index : box->Indices()) indices.push_back(base + index);
  }
  auto mesh = std::make_shared<engine::Mesh>("StationParts");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(std::move(uvs));
  mesh->SetTriangles(parts);
  return mesh;
}

}  // namespace

namespace StationLooks {

GameObject& Part(const char* name, GameObject& parent, const Vec3& localPosition) {
  GameObject& part = engine::World::Current().CreateGameObject(name, &parent.transform());
  part.transform().SetLocalPosition(localPosition);
  return part;
}

void Box(GameObject& object, const Vec3& size, const Color& color) {
  engine::SceneKit::AddBox(object, size, color);
}

GameObject& FloorPatch(GameObject& parent, float width, float length, const Color& color) {
  GameObject& patch = Part("Patch", parent, Vec3(0, 0.011f, 0));
  Box(patch, Vec3(width, 0.02f, length), color);
  return patch;
}

std::shared_ptr<engine::Material> OwnLit(const Color& color, const std::string& name) {
  auto material = std::make_shared<engine::Material>("Lit", name);
  material->SetMainColor(color);
  return material;
}

std::shared_ptr<engine::Mesh> JoinedBoxes(const std::vector<Vec3>& sizes,
                                          const std::vector<Vec3>& offsets) {
  // Stations of one size share their mesh, as boxes of one size do.
  static std::map<std::vector<float>, std::shared_ptr<engine::Mesh>> made;
  std::vector<float> key{float(sizes.size()), float(offsets.size())};
  for (const Vec3& v : sizes) key.insert(key.end(), {v.x, v.y, v.z});
  for (const Vec3& v : offsets) key.insert(key.end(), {v.x, v.y, v.z});
  std::shared_ptr<engine::Mesh>& mesh = made[key];
  if (!mesh) mesh = BuildJoinedBoxes(sizes, offsets);
  return mesh;
}

engine::MeshRenderer& Draw(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials) {
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  return renderer;
}

engine::Text3D& GainLabel(GameObject& station, float height) {
  GameObject& label = Part("GainText", station, Vec3(0, height, 0));
  engine::Text3D& text = label.AddComponent<engine::Text3D>();
  text.color = Color{0.2f, 0.85f, 0.3f, 1};
  text.fontSize = 40;
  // It pops at 1.5 times its size and shrinks away; popped, it spans the same share of the
  // screen however near the camera is, so a gate right under the camera does not fill it.
  text.screenHeight = kGainTextScreenShare / 1.5f;
  label.SetActive(false);
  return text;
}

engine::ParticleEffect& Puff(GameObject& parent, const Color& color, int count, float speed) {
  GameObject& object = Part("Puff", parent);
  engine::ParticleEffect& effect = object.AddComponent<engine::ParticleEffect>();
  effect.settings.duration = 0.3f;
  effect.settings.burstCount = count;
  effect.settings.startLifetime = {0.3f, 0.6f};
  effect.settings.startSpeed = {speed * 0.5f, speed};
  effect.settings.startSize = {0.15f, 0.35f};
  effect.settings.startColor = color;
  effect.settings.spreadAngle = 80;
  effect.settings.emitRadius = 0.5f;
  effect.settings.maxParticles = count;
  return effect;
}

engine::ParticleEffect& Spray(GameObject& parent, const Color& color, float rate, float spreadAngle,
                              float gravity) {
  GameObject& object = Part("Spray", parent);
  engine::ParticleEffect& effect = object.AddComponent<engine::ParticleEffect>();
  effect.settings.duration = 1;
  effect.settings.looping = true;
  effect.settings.playOnAwake = true;
  effect.settings.burstCount = 0;
  effect.settings.emissionRate = rate;
  effect.settings.startLifetime = {0.5f, 0.9f};
  effect.settings.startSpeed = {0.5f, 1.5f};
  effect.settings.startSize = {0.05f, 0.12f};
  effect.settings.startColor = color;
  effect.settings.spreadAngle = spreadAngle;
  effect.settings.gravityModifier = gravity;
  effect.settings.emitRadius = 0.8f;
  effect.settings.maxParticles = static_cast<int>(rate) + 8;
  return effect;
}

}  // namespace StationLooks
