#pragma once
// The mould door: presses every candle that passes (in the chain or broken off) into a new
// shape, once per candle. Only a candle's first shape change is paid, so a candle shaped
// elsewhere before adds +0$. The press sound climbs by 0.1 in pitch with every candle.
#include <memory>
#include <vector>

#include "candles/StationGainText.h"
#include "platform/Component.h"
#include "platform/Object.h"

class CollectableCandle;
class GameSettings;
class ShapeGiverTweener;

namespace engine {
class Mesh;
}

class MeshChangingDoor : public engine::Component {
  ENGINE_COMPONENT(MeshChangingDoor)

 public:
  std::shared_ptr<engine::Mesh> newMesh;  // the shape it gives
  std::vector<engine::Ref<CollectableCandle>> _processedCandles;
  StationGainText gainText;
  engine::Ref<ShapeGiverTweener> shapeGiverTweener;
  const GameSettings* gameSettings = nullptr;  // lives for the process

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float AddedAmount() const { return gainText._addedAmount; }
  float Pitch() const { return _pitch; }

 private:
  float _pitch = 1;
};
