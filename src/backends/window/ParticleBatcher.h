#pragma once
// Particle effects as camera-facing quads, one batch per texture and blending (covering
// effects first, light-adding ones after). A particle fades out over the last part of its
// life, tints and grows by its settings, and may stretch along its motion; without a
// "_MainTex" on the effect's material it is a soft dot.
#include <memory>

#include "backends/window/SpriteBuffer.h"
#include "platform/Math.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"

namespace window {

class ParticleBatcher {
 public:
  ParticleBatcher();

  /// Fills `out` (cleared first); `right` and `up` are the camera's world axes.
  void Build(engine::RenderScene& scene, const engine::Vec3& right, const engine::Vec3& up,
             SpriteBuffer& out);

  const std::shared_ptr<engine::Texture>& SoftDot() const { return _softDot; }

 private:
  void AddEffect(const engine::ParticleEffect& effect, const engine::Vec3& right,
                 const engine::Vec3& up, SpriteBuffer& out);

  std::shared_ptr<engine::Texture> _softDot;
};

}  // namespace window
