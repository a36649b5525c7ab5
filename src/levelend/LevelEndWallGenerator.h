#pragma once
// Stacks the score wall's layers from one layer template: layer i stands i spacings above the
// generator and shows the score step times i + 1; titles go to the first layer of each score
// interval until they run out.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class GameSettings;
class LevelEndWallLayer;

class LevelEndWallGenerator : public engine::Component {
  ENGINE_COMPONENT(LevelEndWallGenerator)

 public:
  /// More layers than this cost seconds to build; a remote count above it is clamped.
  static constexpr int kMaxLayers = 10000;

  engine::Ref<engine::GameObject> wallPrefab;  // carries a LevelEndWallLayer
  float splitYDistance = 1;                    // world units between neighbouring layers
  int scoreDifference = 10;                    // score between neighbouring layers
  GameSettings* gameSettings = nullptr;
  /// The template was made for this wall alone (by the scene builder) and goes with it.
  bool ownsWallPrefab = false;

  /// Builds every layer as a child of this object, bottom first.
  std::vector<engine::Ref<LevelEndWallLayer>> GenerateWall();
  float GetLayerSplitY() const { return splitYDistance; }

  void OnDestroy() override;

 private:
  int LayerCount() const;

  int _lastTitledScore = 0;
  int _titleIndex = 0;
};
