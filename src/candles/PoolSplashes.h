#pragma once
// A wax pool's splashes, for the eye only: a splash where a chain candle dips in and drips
// where it comes out, in the pool's colour (the pool colours the effects). It watches the
// candles the pool has dipped, from a look of its own, and changes nothing in the game.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class CandleDropper;

namespace engine {
class ParticleEffect;
}

class PoolSplashes : public engine::Component {
  ENGINE_COMPONENT(PoolSplashes)

 public:
  engine::Ref<CandleDropper> pool;
  engine::Ref<engine::ParticleEffect> dip;
  engine::Ref<engine::ParticleEffect> drips;
  float surfaceY = 0.2f;    // the wax's height over the pool's origin
  float halfLength = 3.0f;  // along the track
  int dipCount = 10;
  int dripCount = 6;

  void Update() override;

 private:
  static void Burst(engine::ParticleEffect* effect, const engine::Vec3& at, int count);

  std::vector<uint8_t> _inside;  // per dipped candle: still in the wax
};
