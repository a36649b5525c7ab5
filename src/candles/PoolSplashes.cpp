#include "candles/PoolSplashes.h"

#include "candles/CandleDropper.h"
#include "candles/CollectableCandle.h"
#include "platform/Transform.h"
#include "platform/render/ParticleEffect.h"

void PoolSplashes::Burst(engine::ParticleEffect* effect, const engine::Vec3& at, int count) {
  if (!effect) return;
  effect->transform().SetPosition(at);
  effect->EmitNow(count);
}

void PoolSplashes::Update() {
  const CandleDropper* wax = pool.Get();
  if (!wax) return;
  const auto& dipped = wax->_processedCandles;
  // A new colour empties the pool's list: every candle may splash again.
  if (dipped.size() < _inside.size()) _inside.clear();
  const engine::Vec3 centre = wax->transform().Position();
  for (size_t i = 0; i < dipped.size(); ++i) {
    const CollectableCandle* candle = dipped[i].Get();
    if (i >= _inside.size()) {
      // Just dipped: the wax splashes up round it.
      _inside.push_back(1);
      if (candle) {
        engine::Vec3 at = candle->transform().Position();
        at.y = centre.y + surfaceY;
        Burst(dip.Get(), at, dipCount);
      }
      continue;
    }
    if (!_inside[i] || !candle) continue;
    const engine::Vec3 at = candle->transform().Position();
    if (at.z > centre.z + halfLength) {
      // Out of the far side: wax runs off it in drops.
      _inside[i] = 0;
      Burst(drips.Get(), at, dripCount);
    }
  }
}
