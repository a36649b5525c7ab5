#pragma once
// A wax pool: a basin of coloured wax under a dropper. Every chain candle that passes is
// dipped (its chain position goes down into the wax and comes back up) and, on its first
// pass through this pool, gains one layer of the pool's colour. While any candle is dipped
// the runner moves at the pool speed and the pool sound plays. With palettes on, the pool
// takes its colours from the chosen palette and follows palette changes at once.
#include <memory>
#include <vector>

#include "candles/StationGainText.h"
#include "persistence/WaxPoolData.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class CollectableCandle;
class GameSettings;

namespace engine {
class Material;
class MeshRenderer;
class ParticleEffect;
}  // namespace engine

class CandleDropper : public engine::Component, public WaxPoolData {
  ENGINE_COMPONENT(CandleDropper)

 public:
  engine::Ref<engine::MeshRenderer> poolPlane;  // the liquid surface
  std::vector<std::shared_ptr<engine::Material>> _waxPoolMaterials;
  std::vector<std::shared_ptr<engine::Material>> _dropperMaterials;
  /// Which palette slot this pool uses.
  int colorPaletteIndex = 0;
  std::vector<engine::Ref<CollectableCandle>> _processedCandles;
  engine::Color color{1, 1, 1, 1};
  engine::Color darkColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color waveColor{1, 1, 1, 1};
  engine::Ref<engine::MeshRenderer> meshRenderer;  // the dropper
  StationGainText gainText;
  const GameSettings* gameSettings = nullptr;                        // lives for the process
  std::vector<engine::Ref<engine::ParticleEffect>> particleSystems;  // the splashes
  engine::Ref<engine::MeshRenderer> poolRenderer;                    // the basin

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Takes the palette's colours when palettes are on, then recolours the pool. Either way
  /// candles that already got this pool's layer may get one again.
  void LoadColorPalette();
  void SetPoolPlaneMaterial(std::shared_ptr<engine::Material> _targetMaterial);
  void SetDefaultMaterials();
  engine::Color GetMainColor() const { return color; }
  engine::Color GetDarkColor() const { return darkColor; }
  // As level data reads the pool.
  int PoolPaletteIndex() const override { return colorPaletteIndex; }
  engine::Color PoolColor() const override { return color; }
  engine::Color PoolDarkColor() const override { return darkColor; }

  float AddedAmount() const { return gainText._addedAmount; }
  /// Candles inside the pool now.
  int Drowned() const { return _drowned; }

 private:
  void LoadPoolColors();

  int _drowned = 0;
  bool _subscribed = false;
};
