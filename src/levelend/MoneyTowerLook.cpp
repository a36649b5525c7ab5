#include "levelend/MoneyTowerLook.h"

#include <cmath>

#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace mb = engine::MeshBuilder;

namespace {

constexpr int kTextureSize = 256;
// A bundle: a note's length, a stack of notes deep, a note's width across.
const Vec3 kBundle{1.6f, 0.3f, 0.78f};
constexpr int kLayersPerChunk = 16;
constexpr uint64_t kFlutterSeed = 4201;  // the notes' own seed: the game's random stays alone

const Color kNote{0.56f, 0.76f, 0.5f, 1};
const Color kNoteInk{0.2f, 0.42f, 0.27f, 1};
const Color kNotePale{0.82f, 0.9f, 0.74f, 1};
const Color kPaper{0.98f, 0.92f, 0.68f, 1};

// Regions of the picture, as (u0, v0, u1, v1).
const engine::Vec4 kFace{0, 0.5f, 1, 1};
const engine::Vec4 kEdges{0, 0, 0.5f, 0.5f};
const engine::Vec4 kBand{0.5f, 0, 1, 0.5f};

void PaintFace(engine::Texture& t) {
  const int w = kTextureSize, h = kTextureSize / 2, y0 = kTextureSize / 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float fx = (float(x) + 0.5f) / float(w), fy = (float(y) + 0.5f) / float(h);
      const float border = std::min(std::min(fx, 1 - fx) * 2, std::min(fy, 1 - fy));
      // Fine wavy lines all over, as printed notes have.
      const float guilloche = 0.5f + 0.5f * std::sin(fx * 90 + std::sin(fy * 18) * 3);
      Color c = Color::Lerp(kNote, kNotePale, guilloche * 0.25f);
      if (border < 0.05f) c = kNoteInk;
      if (border > 0.075f && border < 0.09f) c = Color::Lerp(kNoteInk, kNote, 0.5f);
      // The portrait in its oval, and the value in each corner.
      const Vec2 d((fx - 0.5f) / 0.16f, (fy - 0.5f) / 0.34f);
      const float r = glm::length(d);
      if (r < 1.0f) c = Color::Lerp(kNotePale, kNote, r * 0.4f);
      if (r > 0.9f && r < 1.0f) c = kNoteInk;
      if (glm::length(Vec2(d.x, d.y - 0.15f) * Vec2(1.3f, 1.0f)) < 0.42f) c = kNoteInk;  // head
      if (d.y < -0.35f && std::fabs(d.x) < 0.75f - (d.y + 0.35f) * -0.4f && r < 0.9f) c = kNoteInk;
      const bool corner = (fx < 0.16f || fx > 0.84f) && (fy < 0.3f || fy > 0.7f);
      if (corner && border > 0.1f && border < 0.22f) c = kNoteInk;
      t.SetPixel(x, y0 + y, c);
    }
  }
}

void PaintEdges(engine::Texture& t) {
  const int w = kTextureSize / 2, h = kTextureSize / 2;
  for (int y = 0; y < h; ++y) {
    // Sheet after sheet: a pale edge, then a printed one, some a shade off.
    const int sheet = y / 2;
    const float shade = 0.92f + 0.08f * std::sin(float(sheet) * 2.7f);
    const Color base = y % 2 == 0 ? kNotePale : Color::Lerp(kNote, kNoteInk, 0.2f);
    for (int x = 0; x < w; ++x) {
      Color c{base.r * shade, base.g * shade, base.b * shade, 1};
      t.SetPixel(x, y, c);
    }
  }
}

void PaintBand(engine::Texture& t) {
  const int x0 = kTextureSize / 2, w = kTextureSize / 2, h = kTextureSize / 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float fx = (float(x) + 0.5f) / float(w);
      Color c = kPaper;
      if (std::fabs(fx - 0.2f) < 0.04f || std::fabs(fx - 0.8f) < 0.04f) {
        c = Color{0.72f, 0.5f, 0.26f, 1};
      }
      t.SetPixel(x0 + x, y, c);
    }
  }
}

std::shared_ptr<engine::Material> NoteMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Lit", "Banknotes");
    m->SetMainColor({1, 1, 1, 1});
    m->SetMainTexture(BanknoteTexture());
    return m;
  }();
  return material;
}

// A box whose faces show a region of the picture: the top and bottom one, the sides another.
std::shared_ptr<engine::Mesh> MappedBox(const Vec3& size, const engine::Vec4& ends,
                                        const engine::Vec4& sides) {
  auto box = mb::Box(size);
  std::vector<Vec2> uvs = box->Uvs();
  for (size_t i = 0; i < uvs.size(); ++i) {
    const bool end = std::fabs(box->Normals()[i].y) > 0.5f;
    const engine::Vec4& r = end ? ends : sides;
    uvs[i] = Vec2(r.x + (r.z - r.x) * uvs[i].x, r.y + (r.w - r.y) * uvs[i].y);
  }
  box->SetUvs(std::move(uvs));
  return box;
}

// One bundle centred on its origin: the notes and the paper band round their middle.
std::shared_ptr<engine::Mesh> BundleMesh() {
  static const std::shared_ptr<engine::Mesh> mesh =
      mb::Join({{MappedBox(kBundle, kFace, kEdges), engine::Mat4(1), 0},
                {MappedBox({0.28f, kBundle.y + 0.012f, kBundle.z + 0.012f}, kBand, kBand),
                 engine::Mat4(1), 0}},
               "Bundle");
  return mesh;
}

// Two bundles a layer, each layer turned across the one below, a hand's untidiness in each.
void AddLayer(std::vector<mb::MeshPart>& parts, int layer, float y) {
  const float turn = layer % 2 == 0 ? 0.0f : 90.0f;
  for (int k = 0; k < 2; ++k) {
    const float jitter = std::sin(float(layer * 7 + k * 3) * 1.7f);
    const float side = (k == 0 ? -0.5f : 0.5f) * kBundle.z;
    const Vec3 offset = turn == 0 ? Vec3(jitter * 0.04f, 0, side) : Vec3(side, 0, jitter * 0.04f);
    parts.push_back(
        {BundleMesh(),
         mb::Pose(offset + Vec3(0, y + kBundle.y * 0.5f, 0), {0, turn + jitter * 3.0f, 0}), 0});
  }
}

std::shared_ptr<engine::Mesh> ChunkMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    std::vector<mb::MeshPart> parts;
    for (int layer = 0; layer < kLayersPerChunk; ++layer) {
      AddLayer(parts, layer, float(layer) * kBundle.y);
    }
    return mb::Join(parts, "BanknoteStack");
  }();
  return mesh;
}

// The top: a full layer, and one bundle dropped on it askew.
std::shared_ptr<engine::Mesh> PileMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    std::vector<mb::MeshPart> parts;
    AddLayer(parts, 1, 0);
    parts.push_back({BundleMesh(), mb::Pose({0.1f, kBundle.y * 1.5f, -0.05f}, {0, 28, 0}), 0});
    return mb::Join(parts, "BanknotePile");
  }();
  return mesh;
}

// A single note for the flutter: a green slip in the middle of a clear square.
std::shared_ptr<engine::Material> LooseNoteMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto t = std::make_shared<engine::Texture>("LooseNote", 16, 16, Color{1, 1, 1, 0});
    for (int y = 4; y < 12; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool edge = y == 4 || y == 11 || x == 0 || x == 15;
        t->SetPixel(x, y, edge ? kNoteInk : (x > 5 && x < 10 ? kNotePale : kNote));
      }
    }
    t->wrap = engine::TextureWrap::Clamp;
    auto m = std::make_shared<engine::Material>("Unlit", "LooseNote");
    m->SetMainColor({1, 1, 1, 1});
    m->SetMainTexture(t);
    return m;
  }();
  return material;
}

void AddFlutter(GameObject& tower) {
  GameObject& object = engine::World::Current().CreateGameObject("Flutter", &tower.transform());
  object.transform().SetLocalPosition({0, 0.8f, 0});
  engine::ParticleEffect& notes = object.AddComponent<engine::ParticleEffect>();
  engine::ParticleSettings& s = notes.settings;
  s.looping = true;
  s.playOnAwake = true;
  s.duration = 1;
  s.burstCount = 0;
  s.emissionRate = 4;
  s.startLifetime = {1.6f, 2.4f};
  s.startSpeed = {1.0f, 2.2f};
  s.startSize = {0.25f, 0.35f};
  s.startColor = {1, 1, 1, 1};
  s.spreadAngle = 70;
  s.gravityModifier = 0.15f;
  s.drag = 0.8f;
  s.emitRadius = 0.6f;
  s.maxParticles = 16;
  s.randomSeed = kFlutterSeed;
  notes.material = LooseNoteMaterial();
}

}  // namespace

std::shared_ptr<engine::Texture> BanknoteTexture() {
  static const std::shared_ptr<engine::Texture> texture = [] {
    // Painted when first read: a headless run never draws the notes, a window lets the
    // pixels go once they are on the GPU.
    auto t =
        std::make_shared<engine::Texture>("Banknotes", kTextureSize, kTextureSize, [](int, int) {
          engine::Texture canvas("Banknotes", kTextureSize, kTextureSize);
          PaintFace(canvas);
          PaintEdges(canvas);
          PaintBand(canvas);
          return canvas.Pixels();
        });
    t->wrap = engine::TextureWrap::Clamp;
    return t;
  }();
  return texture;
}

void BuildMoneyTowerLook(GameObject& tower, float stackHeight) {
  // The tower's boxes stay (hidden), so the game's objects keep their ids.
  for (engine::MeshRenderer* box : tower.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    box->SetEnabled(false);
  }
  engine::CosmeticScope cosmetic;
  engine::World& world = engine::World::Current();
  GameObject& pile = world.CreateGameObject("Pile", &tower.transform());
  engine::SceneKit::AddMesh(pile, PileMesh(), {NoteMaterial()});
  // The stack in identical chunks below the pile: each is culled alone, and all that show
  // are one instanced draw.
  const float chunkHeight = kBundle.y * float(kLayersPerChunk);
  GameObject& stack = world.CreateGameObject("Bundles", &tower.transform());
  const int chunks = int(std::ceil(stackHeight / chunkHeight));
  for (int i = 0; i < chunks; ++i) {
    GameObject& chunk = world.CreateGameObject("Notes", &stack.transform());
    chunk.transform().SetLocalPosition({0, -chunkHeight * float(i + 1), 0});
    engine::SceneKit::AddMesh(chunk, ChunkMesh(), {NoteMaterial()});
  }
  AddFlutter(tower);
}
