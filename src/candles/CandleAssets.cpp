/*
 * Builds the candle shapes, wicks, ribbons, glitter and materials in code and hands them out by
 * name or by role. Meshes and textures are made on first request and kept in function-local static
 * maps; materials are function-local statics too, so callers share the same objects and a change
 * to one shows wherever it is used. Candle bodies are built upright, then laid along X with the
 * wick end at -X, and the wax and wick materials carry the matching height axis. DefaultCandleData
 * supplies the starting settings and points each candle at the shared wick material.
 */
#include "candles/CandleAssets.h"

#include <functional>
#include <map>

#include "platform/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

namespace CandleAssets {
namespace {

// The wax bands run from the candle's foot to its wick end: its height is the mesh's -X.
const engine::Vec4 kHeightAxis(-1, 0, 0, 0);

// Built around Y by the mesh builder; turned so Y becomes -X (the wick end).
Vec3 LieDown(const Vec3& v) { return Vec3(-v.y, v.x, v.z); }

// The wax shape plus the plain wick as a second sub-mesh, lying along X.
std::shared_ptr<Mesh> LyingCandle(const std::shared_ptr<Mesh>& body, const std::string& name) {
  // A stout wick that reads at play distance; it keeps the old one's reach out of the top,
  // so the candle's box (which cuts measure) stays the same.
  static const std::shared_ptr<Mesh> wick = engine::MeshBuilder::Cylinder(0.12f, 0.3f, 8);
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::vector<uint32_t>> parts(2);
  // Indices of each part start at 0 in their own mesh, so they are shifted by the vertices already
  // stored. Both parts share one vertex array but keep separate index lists, which lets the wick
  // take its own material.
  auto append = [&](const Mesh& mesh, float lift, std::vector<uint32_t>& indices) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
      // LieDown is a quarter turn about Z and not a mirror, so triangles keep their winding.
      // Normals take the same turn but no lift, being directions.
      vertices.push_back(LieDown(mesh.Vertices()[i] + Vec3(0, lift, 0)));
      normals.push_back(LieDown(mesh.Normals()[i]));
      uvs.push_back(mesh.Uvs()[i]);
    }
    for (uint32_t index : mesh.Indices()) indices.push_back(base + index);
  };
  append(*body, 0, parts[0]);
  // The body's top is at 1 and the wick is 0.3 long about its middle, so a lift of 1.15 makes it
  // run from 1.0 to 1.3, which lies at x -1.0 to -1.3 after the turn.
  append(*wick, 1.15f, parts[1]);  // standing 0.3 out of the top
  auto mesh = std::make_shared<Mesh>(name);
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(std::move(uvs));
  mesh->SetTriangles(parts);
  return mesh;
}

// The height is fixed at 2 to match the pillar's cylinder, so scales and the wick's lift suit
// every shape.
std::shared_ptr<Mesh> Prism(std::vector<Vec2> outline, float smoothAngle, const char* name) {
  engine::MeshBuilder::PrismDef def;
  def.outline = std::move(outline);
  def.height = 2;
  def.smoothAngle = smoothAngle;
  def.name = name;
  return engine::MeshBuilder::Prism(def);
}

// The outline scaled so it spans 2 across its widest side, like the round candle.
std::vector<Vec2> FitToUnitRadius(std::vector<Vec2> outline) {
  Vec2 lo(1e9f), hi(-1e9f);
  for (const Vec2& p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const Vec2 centre = (lo + hi) * 0.5f;
  // Dividing both axes by the wider half keeps the proportions. An outline over x -3..1 and y 0..2
  // has centre (-1, 1) and half 2, so its corner (1, 2) becomes (1, 0.5). The outline must have
  // some width, since this is a divisor.
  const float half = std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f;
  for (Vec2& p : outline) p = (p - centre) / half;
  return outline;
}

using Factory = std::function<std::shared_ptr<Mesh>()>;

// The one table of shapes: CandleMeshNames lists its names in this order and CandleMesh looks them
// up here, so a new shape needs only a row. The factories run only when their mesh is first
// wanted.
const std::vector<std::pair<std::string, Factory>>& ShapeFactories() {
  namespace mb = engine::MeshBuilder;
  static const std::vector<std::pair<std::string, Factory>> factories = {
      {"candle_pillar", [] { return mb::Cylinder(1, 2, 24); }},
      {"candle_hexagon", [] { return Prism(mb::RegularPolygonOutline(6, 1, 90), 10, "hexagon"); }},
      {"candle_star", [] { return Prism(mb::StarOutline(5, 0.55f, 1), 10, "star"); }},
      {"candle_heart", [] { return Prism(FitToUnitRadius(mb::HeartOutline(2)), 40, "heart"); }},
      {"candle_twisted", [] { return Prism(mb::StarOutline(8, 0.82f, 1), 50, "twisted"); }},
      {"candle_shell", [] { return Prism(mb::StarOutline(12, 0.88f, 1), 60, "shell"); }},
      {"candle_pineapple",
       [] { return Prism(mb::RegularPolygonOutline(8, 1, 22.5f), 10, "pineapple"); }},
  };
  return factories;
}

}  // namespace

const std::vector<std::string>& CandleMeshNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& entry : ShapeFactories()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

// An unknown name is checked before the cache is touched, so it leaves no entry behind. The
// fallback calls this function again just once, which holds as long as candle_pillar stays in the
// table.
std::shared_ptr<Mesh> CandleMesh(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  const std::string* known = nullptr;
  for (const auto& entry : ShapeFactories()) {
    if (entry.first == name) known = &entry.first;
  }
  if (!known) {
    engine::Log::Warning("candle shape '" + name + "' does not exist; using candle_pillar");
    return CandleMesh("candle_pillar");
  }
  // A reference into the map, so filling it below also fills the cache.
  std::shared_ptr<Mesh>& slot = cache[name];
  if (!slot) {
    for (const auto& entry : ShapeFactories()) {
      if (entry.first == name) slot = LyingCandle(entry.second(), name);
    }
  }
  return slot;
}

// An empty name means no wick and gives null without a warning. An unknown name also gives null,
// but warns on each call because its cache slot stays empty.
std::shared_ptr<Mesh> WickMesh(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  if (name.empty()) return nullptr;
  std::shared_ptr<Mesh>& slot = cache[name];
  if (slot) return slot;
  // Standing along -X from the wick end of the candle, like the plain wick.
  std::shared_ptr<Mesh> upright;
  if (name == "wick_classic") {
    upright = engine::MeshBuilder::Cylinder(0.06f, 0.45f, 8);
  } else if (name == "wick_braided") {
    upright = engine::MeshBuilder::Capsule(0.09f, 0.5f, 8, 3);
  } else if (name == "wick_wooden") {
    upright = engine::MeshBuilder::Box({0.3f, 0.4f, 0.05f});
  } else {
    engine::Log::Warning("wick model '" + name + "' does not exist");
    return nullptr;
  }
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  for (size_t i = 0; i < upright->VertexCount(); ++i) {
    // Only the turn is applied here, without the lift that LyingCandle gives its plain wick.
    vertices.push_back(LieDown(upright->Vertices()[i]));
    normals.push_back(LieDown(upright->Normals()[i]));
  }
  slot = std::make_shared<Mesh>(name);
  slot->SetVertices(std::move(vertices));
  slot->SetNormals(std::move(normals));
  slot->SetUvs(upright->Uvs());
  slot->SetTriangles(upright->Indices());
  return slot;
}

std::shared_ptr<Mesh> RibbonMesh(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  // Any other name, even an empty one, becomes ribbon_plain without a warning. Caching by this key
  // and not by the given name lets all of them share one mesh.
  std::string key = name == "ribbon_bow" || name == "ribbon_lace" ? name : "ribbon_plain";
  std::shared_ptr<Mesh>& slot = cache[key];
  if (slot) return slot;
  if (key == "ribbon_bow") {
    // Each ribbon's radius is a little over the candle's 1, so the band lies outside the wax
    // instead of being hidden in it.
    slot = engine::MeshBuilder::Cylinder(1.1f, 0.5f, 24);
  } else if (key == "ribbon_lace") {
    slot = engine::MeshBuilder::Cylinder(1.06f, 0.25f, 32);
  } else {
    slot = engine::MeshBuilder::Cylinder(1.08f, 0.35f, 24);
  }
  slot->SetName(key);
  return slot;
}

// Null means no glitter, which the wax materials also use as their default. The name glitter_none
// gives it quietly, while an unknown name warns first.
std::shared_ptr<engine::Texture> GlitterTexture(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Texture>> cache;
  struct Look {
    const char* name;
    uint64_t seed;
    float density;
    Color sparkle;
  };
  static const Look looks[] = {
      {"glitter_gold", 11, 0.10f, {1.0f, 0.84f, 0.3f, 1}},
      {"glitter_silver_stars", 23, 0.06f, {0.92f, 0.95f, 1.0f, 1}},
      {"glitter_rainbow", 37, 0.12f, {1.0f, 0.5f, 0.9f, 1}},
  };
  for (const Look& look : looks) {
    if (name != look.name) continue;
    std::shared_ptr<engine::Texture>& slot = cache[name];
    if (!slot) {
      engine::GlitterTextureDef def;
      def.seed = look.seed;
      def.density = look.density;
      def.sparkle = look.sparkle;
      def.name = name;
      slot = engine::MakeGlitterTexture(def);
    }
    return slot;
  }
  if (name != "glitter_none") engine::Log::Warning("glitter '" + name + "' does not exist");
  return nullptr;
}

std::shared_ptr<engine::Material> SharedWaxMaterial() {
  static const std::shared_ptr<engine::Material> wax = [] {
    auto m = std::make_shared<engine::Material>(kWaxShader, "CandleWax");
    for (int n = 1; n <= 8; ++n) {
      m->SetColor("Color_" + std::to_string(n), Color{0.98f, 0.95f, 0.86f, 1});
    }
    // One band to start with, so only Color_1 shows until the layer count is raised.
    m->SetVector("_Layer", engine::Vec4(1, 0, 0, 0));
    m->SetVector("_Scale", engine::Vec4(0.5f, 0, 0, 0));
    m->SetTexture("_GlitterTexture", nullptr);
    m->SetFloat("MeltAmount", 0);
    // Without this the look would measure height along local Y, and the bands would run across the
    // lying candle. Along -X the foot at x 1 has height -1 and the top at x -1 has height 1.
    m->SetVector("_HeightAxis", kHeightAxis);
    return m;
  }();
  return wax;
}

std::shared_ptr<engine::Material> TemporaryWaxMaterial() {
  static const std::shared_ptr<engine::Material> temp = [] {
    auto m = std::make_shared<engine::Material>(kTempWaxShader, "CandleTempWax");
    // The dip's colour goes here alone: band colours or a main colour on this material would be
    // taken ahead of TempColor.
    m->SetColor("TempColor", Color{1, 1, 1, 1});
    m->SetTexture("_GlitterTexture", nullptr);
    m->SetVector("_HeightAxis", kHeightAxis);
    return m;
  }();
  return temp;
}

std::shared_ptr<engine::Material> PlainWickMaterial() {
  static const std::shared_ptr<engine::Material> wick = [] {
    // Cotton, charred at its tip by the look.
    auto m = std::make_shared<engine::Material>("Wick", "Wick");
    m->SetMainColor(Color{0.93f, 0.9f, 0.84f, 1});
    // The look chars the end that is highest along this axis, so it must point to -X like the
    // wax's.
    m->SetVector("_HeightAxis", kHeightAxis);
    return m;
  }();
  return wick;
}

std::shared_ptr<engine::Material> RibbonMaterial() {
  static const std::shared_ptr<engine::Material> ribbon = [] {
    auto m = std::make_shared<engine::Material>("Lit", "Ribbon");
    m->SetMainColor(Color{0.86f, 0.16f, 0.3f, 1});
    return m;
  }();
  return ribbon;
}

// The rows keep their own order, which is not that of CandleMeshNames: that list also has the
// hexagon. Match them by shape, not by index.
std::vector<CandleData> DefaultCandleData() {
  // Bands: a fresh candle shows 1, each finished growth one more, up to all 8 layers.
  const std::vector<float> bands = {1, 2, 3, 4, 5, 6, 7, 8, 8};
  auto make = [&](bool rolls, Vec3 start, Color base) {
    CandleData d;
    d.isCandleRolling = rolls;
    d.candleLayerValues = bands;
    d.candleStartScale = start;
    d.candleShopScale = Vec3(1.4f);
    d.candleShopPosition = Vec3(0, 0.2f, 0);
    d.candleScaleUpValues = Vec3(0.04f, 0.06f, 0.06f);
    // A lying candle's radius is 1 before scaling, so its centre height equals its Y scale: the
    // pillar at 0.5 just touches the ground at 0. Changing the start scale moves this with it.
    d.inGameYPos = start.y;
    d.wickMaterial = PlainWickMaterial();
    d.targetRibbonScale = Vec3(1);
    d.targetRibbonPosition = Vec3(0);
    d.eventCandleBaseStartColor = base;
    d.colorPaletteShopXLayerValue = 4;
    return d;
  };
  // Round candles roll; the flat-sided shapes would bump along, so they slide.
  return {
      make(true, {0.6f, 0.5f, 0.5f}, {0.98f, 0.95f, 0.86f, 1}),    // pillar
      make(false, {0.6f, 0.5f, 0.5f}, {0.99f, 0.9f, 0.6f, 1}),     // star
      make(false, {0.6f, 0.5f, 0.5f}, {0.98f, 0.72f, 0.78f, 1}),   // heart
      make(true, {0.65f, 0.5f, 0.5f}, {0.85f, 0.9f, 0.98f, 1}),    // twisted
      make(true, {0.55f, 0.5f, 0.5f}, {0.99f, 0.88f, 0.8f, 1}),    // shell
      make(false, {0.6f, 0.55f, 0.55f}, {0.98f, 0.85f, 0.4f, 1}),  // pineapple
  };
}

}  // namespace CandleAssets
