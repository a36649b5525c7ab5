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
  std::vector<uint8_t> pixels(size_t(size * size * 4), 255);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (float(x) + 0.5f) / float(size) * 2 - 1;
      const float dy = (float(y) + 0.5f) / float(size) * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float a = engine::Clamp01(1 - r);
      pixels[size_t((y * size + x) * 4 + 3)] = uint8_t(a * a * (3 - 2 * a) * 255);
    }
  }
  dot->SetPixels(std::move(pixels));
  return dot;
}

}  // namespace

ParticleBatcher::ParticleBatcher() : _softDot(MakeSoftDot()) {}

void ParticleBatcher::Build(engine::RenderScene& scene, const engine::Vec3& right,
                            const engine::Vec3& up, SpriteBuffer& out) {
  out.Clear();
  scene.ParticleEffects().ForEach([&](engine::ParticleEffect& effect) {
    const auto& particles = effect.Particles();
    if (particles.empty()) return;
    std::shared_ptr<engine::Texture> texture =
        effect.material ? effect.material->MainTexture() : nullptr;
    const engine::Color tint = effect.material ? effect.material->MainColor() : engine::Color{};
    out.Use(texture ? texture : _softDot);
    const bool local = !effect.settings.worldSpace;
    const engine::Mat4 toWorld = local ? effect.transform().LocalToWorldMatrix() : engine::Mat4(1);
    for (const engine::Particle& p : particles) {
      const engine::Vec3 centre =
          local ? engine::Vec3(toWorld * engine::Vec4(p.position, 1)) : p.position;
      const float fade = engine::Clamp01((p.lifetime - p.age) / (kFadeShare * p.lifetime));
      const engine::Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b,
                            p.color.a * tint.a * fade};
      const engine::Vec3 r = right * (p.size * 0.5f);
      const engine::Vec3 u = up * (p.size * 0.5f);
      out.AddQuad(centre - r - u, centre + r - u, centre - r + u, centre + r + u, engine::Vec2(0),
                  engine::Vec2(1), PackColor(c));
    }
  });
}

}  // namespace window
