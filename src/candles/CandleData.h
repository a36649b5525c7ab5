#pragma once
// Tuning of one candle type (shape), held by CandleManager and indexed by candle item index.
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace engine {
class Material;
}

struct CandleData {
  bool isCandleRolling = true;  // false: candles of this type slide without turning
  /// "_Layer" band value per count of finished growth tweens; index 0 for a fresh candle.
  /// Holds an entry for every layer a candle can reach.
  std::vector<float> candleLayerValues;
  engine::Vec3 candleStartScale{0.6f, 0.5f, 0.5f};
  engine::Vec3 candleShopScale{1, 1, 1};
  engine::Vec3 candleShopPosition{0, 0, 0};
  engine::Vec3 candleScaleUpValues{0.04f, 0.06f, 0.06f};  // growth per layer
  float inGameYPos = 0.5f;
  std::shared_ptr<engine::Material> wickMaterial;
  engine::Vec3 targetRibbonScale{1, 1, 1};
  engine::Vec3 targetRibbonPosition{0, 0, 0};
  engine::Color eventCandleBaseStartColor{0.98f, 0.95f, 0.86f, 1};
  float colorPaletteShopXLayerValue = 0;
};
