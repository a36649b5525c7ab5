/*
 * Makes the boxes, frames, labels and particle effects that station builders put together. Part
 * creates a child object, and Box, Draw, AddGainLabel or a particle helper then gives an object
 * its look. Meshes built here sit in caches kept for the whole run and keyed by their dimensions,
 * so a returned mesh belongs to every station that asked for the same one and must not be altered.
 * Materials are either shared in the same spirit or, through OwnLit, made fresh for one station to
 * recolour. HideBlockout switches plain boxes off without removing their objects.
 */
#include "candles/StationLooks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Copies each box's vertices into common arrays but keeps its triangles in a sub-mesh of its own,
// so material i paints box i. A box without a matching offset stays at the origin. Normals are
// copied unchanged because the boxes are only moved, not turned.
std::shared_ptr<engine::Mesh> BuildJoinedBoxes(const std::vector<Vec3>& sizes,
                                               const std::vector<Vec3>& offsets) {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<engine::Vec2> uvs;
  std::vector<std::vector<uint32_t>> parts;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const std::shared_ptr<engine::Mesh> box = engine::MeshBuilder::Box(sizes[i]);
    // Read before this box's vertices go in: its indices count from 0 and must skip those already
    // copied. With 24 in front, index 3 becomes 27.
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
  return engine::SceneKit::Piece(name, parent, localPosition);
}

void Box(GameObject& object, const Vec3& size, const Color& color) {
  engine::SceneKit::AddBox(object, size, color);
}

GameObject& FloorPatch(GameObject& parent, float width, float length, const Color& color) {
  // 0.02 thick around 0.011, the patch runs from 0.001 to 0.021 above its parent, so its underside
  // does not coincide with the track surface and flicker against it.
  GameObject& patch = Part("Patch", parent, Vec3(0, 0.011f, 0));
  Box(patch, Vec3(width, 0.02f, length), color);
  return patch;
}

// Makes a new material on each call, so recolouring it touches only the objects it was handed to.
std::shared_ptr<engine::Material> OwnLit(const Color& color, const std::string& name) {
  auto material = std::make_shared<engine::Material>("Lit", name);
  material->SetMainColor(color);
  return material;
}

std::shared_ptr<engine::Mesh> JoinedBoxes(const std::vector<Vec3>& sizes,
                                          const std::vector<Vec3>& offsets) {
  // Stations of one size share their mesh, as boxes of one size do.
  static std::map<std::vector<float>, std::shared_ptr<engine::Mesh>> made;
  // The counts lead the key because sizes and offsets follow as one run of floats: one size with
  // one offset could otherwise read the same as two sizes with none.
  std::vector<float> key{float(sizes.size()), float(offsets.size())};
  for (const Vec3& v : sizes) key.insert(key.end(), {v.x, v.y, v.z});
  for (const Vec3& v : offsets) key.insert(key.end(), {v.x, v.y, v.z});
  std::shared_ptr<engine::Mesh>& mesh = made[key];
  if (!mesh) mesh = BuildJoinedBoxes(sizes, offsets);
  return mesh;
}

std::shared_ptr<engine::Mesh> BoxMesh(const Vec3& size) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Mesh>> cache;
  // Sizes are cut to whole thousandths: 0.3001 and 0.3004 both give 300 and share the mesh of
  // whichever came first.
  auto& mesh = cache[{int(size.x * 1000), int(size.y * 1000), int(size.z * 1000)}];
  if (!mesh) mesh = engine::MeshBuilder::Box(size);
  return mesh;
}

// Adds a new filter and renderer, so call it once per object. Materials must follow the sub-mesh
// order of the mesh.
engine::MeshRenderer& Draw(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials) {
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  return renderer;
}

// The label has to be a direct child of the station: StationGainText::Tick sets its local height
// from clearHeight, which is in the station's units.
void AddGainLabel(StationGainText& gain, GameObject& station, float clearHeight) {
  GameObject& label = Part("GainText", station, Vec3(0, clearHeight, 0));
  engine::Text3D& text = label.AddComponent<engine::Text3D>();
  text.color = Color{0.2f, 0.85f, 0.3f, 1};
  text.fontSize = 40;
  // It pops at 1.5 times its size and shrinks away; popped, it spans the same share of the
  // screen however near the camera is, so a gate right under the camera does not fill it.
  text.screenHeight = kGainTextScreenShare / 1.5f;
  // AddToText switches it on again, while the sum is still 0.
  label.SetActive(false);
  gain.text = text;
  gain.clearHeight = clearHeight;
}

// Particles leave at half to full `speed` (2.5 gives 1.25 to 2.5). The cap equals the burst, so
// one whole burst fits.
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
  // No particle outlives 0.9, so a steady rate keeps at most rate * 0.9 alive: a rate of 14 needs
  // about 13 and has room for 22.
  effect.settings.maxParticles = static_cast<int>(rate) + 8;
  return effect;
}

void HideBlockout(GameObject& station, std::initializer_list<const GameObject*> keep) {
  for (engine::MeshRenderer* renderer :
       station.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const GameObject& owner = renderer->gameObject();
    // Cosmetic looks are passed over, so it does not matter whether some were made before this
    // call. `keep` matches only the object that owns the renderer, not its children.
    if (owner.IsCosmetic() || std::find(keep.begin(), keep.end(), &owner) != keep.end()) continue;
    renderer->SetEnabled(false);
  }
}

std::shared_ptr<engine::Material> Shared(const char* shader, const Color& color) {
  return engine::SceneKit::SharedMaterial(shader, color);
}

std::shared_ptr<engine::Material> Steel() { return Shared("Metal", Color{0.78f, 0.8f, 0.84f, 1}); }

std::shared_ptr<engine::Material> DarkSteel() {
  return Shared("Lit", Color{0.28f, 0.28f, 0.32f, 1});
}

std::shared_ptr<engine::Material> HazardStripes() {
  static const std::shared_ptr<engine::Material> material = [] {
    const int size = 64;
    auto stripes = std::make_shared<engine::Texture>("HazardStripes", size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // x + y is constant along a diagonal, which gives slanted bands 16 pixels wide. The
        // pattern repeats every 32 pixels and 64 is a multiple of that, so the texture tiles
        // without a seam.
        const bool yellow = ((x + y) / 16) % 2 == 0;
        stripes->SetPixel(x, y, yellow ? Color{1, 0.78f, 0.08f, 1} : Color{0.1f, 0.1f, 0.11f, 1});
      }
    }
    auto m = std::make_shared<engine::Material>("Lit", "HazardStripes");
    m->SetMainColor({1, 1, 1, 1});
    m->SetMainTexture(stripes);
    return m;
  }();
  return material;
}

GameObject& Frame(GameObject& station, float width, float height, const Color& paint) {
  namespace mb = engine::MeshBuilder;
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> cache;
  // Paint is not in the key because it lives in the materials, not in the mesh.
  auto& mesh = cache[{int(width * 100), int(height * 100)}];
  if (!mesh) {
    const auto box = mb::Box(Vec3(1));
    // At width 10 the posts stand 5.3 out and their 0.6 wide feet reach in to 5.0, exactly the
    // edge of the width.
    const float side = width * 0.5f + 0.3f;
    std::vector<mb::MeshPart> parts;
    for (float x : {-side, side}) {
      parts.push_back({box, mb::Pose({x, height * 0.5f, 0}, Vec3(0), {0.34f, height, 0.42f}), 0});
      parts.push_back({box, mb::Pose({x, 0.08f, 0}, Vec3(0), {0.6f, 0.16f, 0.7f}), 1});  // foot
      // The beam's top is at height + 0.18, which is where this cap's underside begins.
      parts.push_back({box, mb::Pose({x, height + 0.24f, 0}, Vec3(0), {0.46f, 0.12f, 0.54f}), 1});
    }
    parts.push_back({box, mb::Pose({0, height, 0}, Vec3(0), {width + 1.0f, 0.36f, 0.5f}), 0});
    // A steel rail along the beam's face, where the machines hang.
    parts.push_back(
        {box, mb::Pose({0, height - 0.24f, 0}, Vec3(0), {width + 0.4f, 0.1f, 0.56f}), 1});
    mesh = mb::Join(parts, "StationFrame");
  }
  GameObject& frame = Part("Frame", station);
  // The order matches the part numbers above: 0 is painted, 1 is steel.
  Draw(frame, mesh, {Shared("Lit", paint), Steel()});
  return frame;
}

engine::ParticleEffect& Effect(GameObject& parent, const char* name,
                               const engine::ParticleSettings& settings, uint64_t seed) {
  GameObject& object = Part(name, parent);
  engine::ParticleEffect& effect = object.AddComponent<engine::ParticleEffect>();
  effect.settings = settings;
  // Set after the copy, so `seed` replaces the one `settings` carried.
  effect.settings.randomSeed = seed;
  return effect;
}

// Weighs each pixel by its alpha: an opaque red pixel beside a clear one averages to full red, not
// half.
Color AverageColor(const engine::Texture& texture, const Color& fallback) {
  double r = 0, g = 0, b = 0, weight = 0;
  const auto& pixels = texture.Pixels();
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const double a = pixels[i + 3] / 255.0;
    r += pixels[i] / 255.0 * a;
    g += pixels[i + 1] / 255.0 * a;
    b += pixels[i + 2] / 255.0 * a;
    weight += a;
  }
  // With no visible pixel the division below would be by zero.
  if (weight <= 0) return fallback;
  return Color{float(r / weight), float(g / weight), float(b / weight), 1};
}

}  // namespace StationLooks
