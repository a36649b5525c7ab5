/*
 * Fills the current world with rows of sample objects at fixed places, then overlays a second
 * camera's picture on the UI. The small helpers make one object, label or wax material at a time,
 * and the builder arranges their results along X and Z. The two public functions share one render
 * texture: the builder creates it and hands it to the preview camera, and the UI function shows
 * it. The builder therefore has to run first; until then the UI function adds nothing.
 */
#include "backends/window/ShowcaseScene.h"

#include <memory>
#include <string>

#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "platform/render/Texture.h"

namespace window {
namespace {

using engine::Color;
using engine::Vec3;

// Wax() reads exactly eight entries, so the table and that loop must change together. Entry 2 also
// colours the drips.
const Color kPalette[8] = {{0.98f, 0.86f, 0.62f, 1}, {0.96f, 0.55f, 0.62f, 1},
                           {0.55f, 0.78f, 0.96f, 1}, {0.72f, 0.9f, 0.55f, 1},
                           {0.99f, 0.72f, 0.35f, 1}, {0.74f, 0.6f, 0.95f, 1},
                           {0.98f, 0.95f, 0.9f, 1},  {0.45f, 0.85f, 0.8f, 1}};

// Holds the texture for as long as the process runs. It is null until the scene is built, and
// building again replaces it.
std::shared_ptr<engine::RenderTexture>& Preview() {
  static std::shared_ptr<engine::RenderTexture> preview;
  return preview;
}

// Mesh and material arrive as shared pointers, so several objects can use one mesh. The object is
// returned so that the caller can still turn it.
engine::GameObject& Solid(const char* name, const Vec3& position,
                          std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material) {
  engine::GameObject& object = engine::World::Current().CreateGameObject(name);
  object.transform().SetPosition(position);
  object.AddComponent<engine::MeshFilter>(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return object;
}

// No font is set here, so TextBatcher lays the label out in its own family.
void Label(const std::string& text, const Vec3& position) {
  engine::GameObject& object = engine::World::Current().CreateGameObject("Label");
  object.transform().SetPosition(position);
  auto& label = object.AddComponent<engine::Text3D>(text);
  label.fontSize = 6;
  label.color = {0.2f, 0.17f, 0.3f, 1};
}

// All eight colours are set whatever the band count is; the count itself travels as a float in the
// first component of _Layer. A null glitter leaves _GlitterTexture unset.
std::shared_ptr<engine::Material> Wax(const char* shader, int layers, float melt,
                                      std::shared_ptr<engine::Texture> glitter) {
  auto wax = std::make_shared<engine::Material>(shader, "Wax");
  // Property names count from 1 and the palette from 0: i = 0 fills Color_1 and i = 7 fills
  // Color_8.
  for (int i = 0; i < 8; ++i) wax->SetColor("Color_" + std::to_string(i + 1), kPalette[i]);
  wax->SetVector("_Layer", {float(layers), 0, 0, 0});
  wax->SetVector("_Scale", {1, 0, 0, 0});
  wax->SetFloat("MeltAmount", melt);
  if (glitter) wax->SetTexture("_GlitterTexture", std::move(glitter));
  return wax;
}

}  // namespace

void BuildShowcaseScene() {
  engine::World& world = engine::World::Current();
  world.renderSettings().renderScale = 0.75f;

  engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
  engine::SceneKit::AddCamera(cameraObject);
  const Vec3 eye(0, 10, -19);
  cameraObject.transform().SetPosition(eye);
  // The rotation is made from a direction, target minus eye: (0, -9, 25) here, so forward and
  // down.
  cameraObject.transform().SetRotation(engine::LookRotation(Vec3(0, 1, 6) - eye));

  engine::GameObject& ground = world.CreateGameObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 5});
  engine::SceneKit::AddBox(ground, {14, 1, 40}, Color{0.93f, 0.74f, 0.62f, 1});

  auto candle = engine::MeshBuilder::Cylinder(0.5f, 2, 40);
  engine::GlitterTextureDef def;
  def.sparkle = {1, 0.95f, 0.7f, 1};
  auto glitter = engine::MakeGlitterTexture(def);
  // Lying candles, as they roll in the chain: their height runs along X.
  const int layers[] = {1, 3, 5, 8};
  const float melts[] = {0, 0, 0.6f, 0};
  // The centres fall at x = -4.5, -1.5, 1.5 and 4.5. Odd indices get glitter, so the 8-band candle
  // has it as well as the 3-band one; only i = 2 melts.
  for (int i = 0; i < 4; ++i) {
    auto& lying = Solid("Candle", {-4.5f + 3.0f * float(i), 0.5f, 0}, candle,
                        Wax("Candle", layers[i], melts[i], i % 2 ? glitter : nullptr));
    // A quarter turn about Z lays the cylinder's height along X. With a radius of 0.5, a centre at
    // y = 0.5 makes it rest on the ground.
    lying.transform().SetEulerAngles({0, 0, 90});
  }
  // These x values repeat the loop's centres by hand, so a change of spacing there has to be made
  // here too.
  Label("1 band", {-4.5f, 1.7f, -0.2f});
  Label("glitter", {-1.5f, 1.7f, -0.2f});
  Label("melting", {1.5f, 1.7f, -0.2f});
  Label("8 bands", {4.5f, 1.7f, -0.2f});

  // The first has 4 bands and no glitter, the second 6 bands with glitter.
  for (int i = 0; i < 2; ++i) {
    auto wax = Wax("CandleUpright", 4 + i * 2, 0, i ? glitter : nullptr);
    wax->SetFloat("NoiseDensity", 13.15f);
    Solid("Upright", {-1.6f + 3.2f * float(i), 1, 5}, candle, wax);
  }
  Label("upright", {0, 1, 4.8f});

  auto block = engine::MeshBuilder::Box({3.5f, 0.9f, 1});
  const char* states[] = {"grey", "coloured", "gold"};
  // The index is both the _State value and the place in the name list, so reordering the names
  // would mislabel the looks.
  for (int i = 0; i < 3; ++i) {
    auto layer = std::make_shared<engine::Material>("WallLayer", states[i]);
    layer->SetFloat("_State", float(i));
    layer->SetMainColor({0.36f, 0.78f, 0.66f, 1});
    Solid("WallLayer", {-4 + 4.0f * float(i), 0.45f, 10}, block, layer);
    // The block is 1 deep around z = 10, so its near face is at 9.5; 9.45 keeps the label just in
    // front of it.
    Label(states[i], {-4 + 4.0f * float(i), 0.45f, 9.45f});
  }

  auto glass = std::make_shared<engine::Material>("Lit", "Glass");
  glass->SetMainColor({0.6f, 0.85f, 1.0f, 0.45f});
  glass->SetTransparent(true);
  Solid("Glass", {0, 1, 14}, engine::MeshBuilder::Box({2, 2, 2}), glass);

  engine::GameObject& drips = world.CreateGameObject("Drips");
  // The same x as the melting candle, the third of the lying row.
  drips.transform().SetPosition({1.5f, 1.0f, 0});
  auto& effect = drips.AddComponent<engine::ParticleEffect>();
  effect.settings.looping = true;
  effect.settings.playOnAwake = true;
  effect.settings.burstCount = 4;
  effect.settings.emissionRate = 30;
  effect.settings.startSpeed = {1, 2.5f};
  effect.settings.startSize = {0.12f, 0.22f};
  effect.settings.startLifetime = {0.6f, 1.0f};
  effect.settings.gravityModifier = 0.6f;
  effect.settings.spreadAngle = 40;
  effect.settings.randomSeed = 7;
  effect.settings.startColor = kPalette[2];
  // No _MainTex is given, so the drips are drawn as soft dots.
  effect.material = std::make_shared<engine::Material>("Unlit", "Drip");
  effect.Play();

  // The shop's preview: a camera of its own drawing the 8-band candle into a texture.
  Preview() = std::make_shared<engine::RenderTexture>("Preview", 256, 256);
  engine::GameObject& previewObject = world.CreateGameObject("Preview Camera");
  auto& preview = previewObject.AddComponent<engine::Camera>();
  preview.targetTexture = Preview();
  preview.clearMode = engine::CameraClearMode::SolidColor;
  preview.backgroundColor = {0.99f, 0.93f, 0.85f, 1};
  preview.depth = -1;
  previewObject.transform().SetPosition({4.5f, 1.2f, -3.2f});
  // Aims at the fourth lying candle, at x = 4.5, from slightly above it.
  previewObject.transform().SetRotation(
      engine::LookRotation(Vec3(4.5f, 0.5f, 0) - Vec3(4.5f, 1.2f, -3.2f)));
}

void DrawShowcaseUi(engine::UIDrawList& list) {
  if (!Preview()) return;
  // The picture is a square, 30% of the screen's width. On a 1000 by 800 screen the side is 300
  // and the picture spans x 16 to 316 and y 484 to 784, with y growing upwards; the frame reaches
  // 4 pixels further on each side.
  const float side = list.screenSize.x * 0.3f;
  const engine::Vec2 corner(16, list.screenSize.y - 16);
  engine::UIQuad frame;
  frame.min = {corner.x - 4, corner.y - side - 4};
  frame.max = {corner.x + side + 4, corner.y + 4};
  frame.color = {1, 1, 1, 0.9f};
  // The frame goes into the list ahead of the picture, which is meant to lie over it.
  list.quads.push_back(frame);
  engine::UIQuad picture;
  picture.min = {corner.x, corner.y - side};
  picture.max = {corner.x + side, corner.y};
  picture.renderTexture = Preview();
  list.quads.push_back(std::move(picture));
}

}  // namespace window
