/*
 * Builds, places and fires two particle bursts, one on each side of a view anchor. Awake creates
 * the sides that were not assigned and passes their effects to the optional dressing callback;
 * Start then finds an anchor if needed and stops both sides. A pop moves the sides to the anchor's
 * present position before playing them. Each side is a small tree of effects, so playing and
 * stopping walk the children too.
 */
#include "core/widgets/ConfettiHandler.h"

#include <memory>

#include "core/widgets/CameraRaiser.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::ParticleEffect;
using engine::Vec3;

namespace {

// Where a burst starts beside the view anchor: low at the edges of the raising camera's
// view, a little nearer than the tower.
constexpr float kSideX = 3.4f;
const Vec3 kSideOffset{0, -2.0f, -1.0f};
const Color kColours[] = {{1.0f, 0.42f, 0.62f, 1},
                          {1.0f, 0.82f, 0.2f, 1},
                          {0.35f, 0.7f, 1.0f, 1},
                          {0.45f, 0.85f, 0.45f, 1}};

// Strips of paper (half as tall as wide) rather than the default soft dots.
std::shared_ptr<engine::Material> PaperMaterial() {
  // Built on the first call and then shared by every effect, so a change to this material shows in
  // all of them.
  static const auto material = [] {
    auto piece = std::make_shared<engine::Texture>("ConfettiPiece", 4, 4, Color{1, 1, 1, 0});
    // Only rows 1 and 2 of the four are filled; rows 0 and 3 stay transparent, which gives the
    // strip its two-to-one shape.
    for (int x = 0; x < 4; ++x) {
      piece->SetPixel(x, 1, Color{1, 1, 1, 1});
      piece->SetPixel(x, 2, Color{1, 1, 1, 1});
    }
    // Point sampling keeps the edges of this tiny picture hard; blending between its texels would
    // blur the strip into a soft blob.
    piece->filter = engine::TextureFilter::Point;
    auto m = std::make_shared<engine::Material>("Particles", "Confetti");
    m->SetMainTexture(std::move(piece));
    return m;
  }();
  return material;
}

void Dress(ParticleEffect& effect, const Color& colour) {
  engine::ParticleSettings& s = effect.settings;
  s.duration = 0.3f;
  s.burstCount = 50;
  s.startLifetime = {2.0f, 3.0f};
  s.startSpeed = {9, 14};
  s.startSize = {0.1f, 0.18f};
  s.startColor = colour;
  s.gravityModifier = 0.5f;
  s.spreadAngle = 24;
  s.emitRadius = 0.3f;
  // The cap follows the burst size, so a whole burst fits. With four colours on each of two sides,
  // a pop of the built-in effects is up to 400 pieces.
  s.maxParticles = s.burstCount;
  effect.material = PaperMaterial();
}

void Play(ParticleEffect* side) {
  if (!side) return;
  for (ParticleEffect* effect : side->gameObject().GetComponentsInChildren<ParticleEffect>()) {
    // Stopped first, so a pop that comes while the last one is still in the air starts the effect
    // over.
    effect->Stop(true);
    effect->Play();
  }
}

void Stop(ParticleEffect* side) {
  if (!side) return;
  for (ParticleEffect* effect : side->gameObject().GetComponentsInChildren<ParticleEffect>()) {
    effect->Stop(true);
  }
}

}  // namespace

// An effect has a single start colour, so a side needs one effect per colour: the first sits on
// the side object itself, the others on children that inherit its tilt. The returned effect stands
// for the whole side, since Play and Stop reach the rest through its object.
ParticleEffect& ConfettiHandler::MakeSide(engine::GameObject& parent, const char* name,
                                          float tilt) {
  engine::World& world = engine::World::Current();
  engine::GameObject& side = world.CreateGameObject(name, &parent.transform());
  // Tilted inwards, so the two bursts cross above the tower.
  side.transform().SetLocalEulerAngles({0, 0, tilt});
  ParticleEffect& main = side.AddComponent<ParticleEffect>();
  Dress(main, kColours[0]);
  for (size_t i = 1; i < std::size(kColours); ++i) {
    engine::GameObject& more = world.CreateGameObject("Pieces", &side.transform());
    Dress(more.AddComponent<ParticleEffect>(), kColours[i]);
  }
  return main;
}

void ConfettiHandler::Awake() {
  if (!leftConfetti) leftConfetti = MakeSide(gameObject(), "LeftConfetti", -28);
  if (!rightConfetti) rightConfetti = MakeSide(gameObject(), "RightConfetti", 28);
  // The callback has to be set before Awake runs. It is given the effects of assigned sides as
  // well as those of sides made here.
  if (!dressPieces) return;
  for (ParticleEffect* side : {leftConfetti.Get(), rightConfetti.Get()}) {
    for (ParticleEffect* effect : side->gameObject().GetComponentsInChildren<ParticleEffect>()) {
      dressPieces(*effect);
    }
  }
}

void ConfettiHandler::Start() {
  if (!viewAnchor) {
    if (auto* raiser = engine::World::Current().FindObjectOfType<CameraRaiser>()) {
      viewAnchor = raiser->transform();
    }
  }
  Stop(leftConfetti.Get());
  Stop(rightConfetti.Get());
}

void ConfettiHandler::Place(ParticleEffect* side, float x) const {
  const engine::Transform* anchor = viewAnchor.Get();
  if (!side || !anchor) return;
  // With the anchor at (0, 10, 0), the left side goes to (-3.4, 8, -1) and the right side to (3.4,
  // 8, -1).
  side->transform().SetPosition(anchor->Position() + Vec3(x, 0, 0) + kSideOffset);
}

void ConfettiHandler::PopConfetti() {
  ++_pops;
  // The tower has risen since the start: the bursts go where the camera looks now.
  Place(leftConfetti.Get(), -kSideX);
  Place(rightConfetti.Get(), kSideX);
  Play(leftConfetti.Get());
  Play(rightConfetti.Get());
}
