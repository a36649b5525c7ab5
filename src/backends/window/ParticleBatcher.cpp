/*
 * Turns the scene's live particles into camera-facing quads in a sprite buffer, rebuilt from
 * nothing on each Build. Each effect picks its texture and blend once, then every particle adds
 * one quad whose place, colour and shape follow from its age and velocity. Effects without a
 * texture of their own share one soft dot made in the constructor.
 */
#include "backends/window/ParticleBatcher.h"

#include <cmath>

#include "platform/Transform.h"
#include "platform/render/ParticleEffect.h"

namespace window {
namespace {

// The share of a particle's life over which it fades out.
constexpr float kFadeShare = 0.3f;

std::shared_ptr<engine::Texture> MakeSoftDot() {
  const int size = 32;
  auto dot = std::make_shared<engine::Texture>("Soft dot", size, size, engine::Color{1, 1, 1, 0});
  dot->wrap = engine::TextureWrap::Clamp;
  // White throughout, so only alpha carries the shape and a particle's colour comes through
  // unchanged.
  std::vector<uint8_t> pixels(size_t(size * size * 4), 255);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (float(x) + 0.5f) / float(size) * 2 - 1;
      const float dy = (float(y) + 0.5f) / float(size) * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float a = engine::Clamp01(1 - r);
      // Smoothstep of the distance to the rim: halfway out, a = 0.5 gives 0.25 * 2 = 0.5, stored
      // as 127. The slope is flat at the rim, so no edge shows.
      pixels[size_t((y * size + x) * 4 + 3)] = uint8_t(a * a * (3 - 2 * a) * 255);
    }
  }
  dot->SetPixels(std::move(pixels));
  return dot;
}

}  // namespace

ParticleBatcher::ParticleBatcher() : _softDot(MakeSoftDot()) {}

// `right` and `up` are the view's axes and need unit length, since sizes and on-screen speeds are
// measured along them.
void ParticleBatcher::Build(engine::RenderScene& scene, const engine::Vec3& right,
                            const engine::Vec3& up, SpriteBuffer& out) {
  out.Clear();
  // Covering particles first, then the ones that add light over them: two runs at most.
  for (const engine::ParticleBlend blend :
       {engine::ParticleBlend::Alpha, engine::ParticleBlend::Additive}) {
    scene.ParticleEffects().ForEach([&](engine::ParticleEffect& effect) {
      if (effect.settings.blend != blend) return;
      AddEffect(effect, right, up, out);
    });
  }
}

void ParticleBatcher::AddEffect(const engine::ParticleEffect& effect, const engine::Vec3& right,
                                const engine::Vec3& up, SpriteBuffer& out) {
  const auto& particles = effect.Particles();
  // Leaves before Use, so an effect with nothing alive doesn't touch the buffer's state.
  if (particles.empty()) return;
  const engine::ParticleSettings& s = effect.settings;
  std::shared_ptr<engine::Texture> texture =
      effect.material ? effect.material->MainTexture() : nullptr;
  const engine::Color tint = effect.material ? effect.material->MainColor() : engine::Color{};
  out.Use(texture ? texture : _softDot, -1, nullptr, s.blend == engine::ParticleBlend::Additive);
  const bool local = !s.worldSpace;
  const engine::Mat4 toWorld = local ? effect.transform().LocalToWorldMatrix() : engine::Mat4(1);
  // Rotation and scale without the translation, because a velocity must not shift with the
  // effect's position.
  const engine::Mat3 turn(toWorld);
  for (const engine::Particle& p : particles) {
    const engine::Vec3 centre =
        local ? engine::Vec3(toWorld * engine::Vec4(p.position, 1)) : p.position;
    const float life = p.lifetime > 0 ? engine::Clamp01(p.age / p.lifetime) : 1;
    // Full until the last 0.3 of the life: with a lifetime of 2, age 1.7 leaves 0.3 / 0.6 = 0.5.
    const float fade = engine::Clamp01((p.lifetime - p.age) / (kFadeShare * p.lifetime));
    const engine::Color over{
        engine::Lerp(1.0f, s.endTint.r, life), engine::Lerp(1.0f, s.endTint.g, life),
        engine::Lerp(1.0f, s.endTint.b, life), engine::Lerp(1.0f, s.endTint.a, life)};
    const engine::Color c{p.color.r * tint.r * over.r, p.color.g * tint.g * over.g,
                          p.color.b * tint.b * over.b, p.color.a * tint.a * over.a * fade};
    const float half = p.size * 0.5f * engine::Lerp(1.0f, s.endSize, life);
    engine::Vec3 along = up, across = right;
    float length = half;
    if (s.stretch > 0) {
      // Drawn along its motion on the screen: a spark or a drop leaves a streak.
      const engine::Vec3 v = local ? turn * p.velocity : p.velocity;
      // Motion towards or away from the viewer drops out here and stretches nothing.
      const engine::Vec2 onScreen(glm::dot(v, right), glm::dot(v, up));
      const float speed = glm::length(onScreen);
      // Too slow to have a direction: the quad stays an upright square, and the division is
      // avoided.
      if (speed > 1e-4f) {
        const engine::Vec2 d = onScreen / speed;
        along = right * d.x + up * d.y;
        // A quarter turn clockwise from `along`; for d = (0, 1) the pair is up and right again, so
        // the corners keep their winding.
        across = right * d.y - up * d.x;
        // Only the length grows: half 0.1, speed 4 and stretch 0.1 give 0.1 + 0.2 = 0.3, a streak
        // 0.6 long and 0.2 wide.
        length = half + speed * s.stretch * 0.5f;
      }
    }
    const engine::Vec3 r = across * half;
    const engine::Vec3 u = along * length;
    out.AddQuad(centre - r - u, centre + r - u, centre - r + u, centre + r + u, engine::Vec2(0),
                engine::Vec2(1), PackColor(c));
  }
}

}  // namespace window
