#pragma once
// The score wall behind the money tower, as the level end sees it: the layers light up as the
// tower climbs, and a marker shows the best score. The wall's foot and the tower's start
// stand at world y 0; layer i covers the heights from i to i + 1 spacings.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class GameSettings;
class LevelEndWallGenerator;
class LevelEndWallLayer;

class LevelEndWall : public engine::Component {
  ENGINE_COMPONENT(LevelEndWall)

 public:
  std::vector<engine::Ref<LevelEndWallLayer>> wallLayers;  // bottom first
  engine::Ref<LevelEndWallGenerator> levelEndWallGenerator;
  engine::Ref<engine::GameObject> highScoreIndicator;  // only its world y moves
  GameSettings* gameSettings = nullptr;

  /// Builds the layers, so they stand before the session's start places the marker.
  void Awake() override;

  /// The layer spacing: the tower rises this much less than its score's height.
  float GetYSplit() const;
  /// Lights the layer at a world height and every layer below it; the layers below are
  /// passed and slide back.
  void ActivateLayerAtHeight(float raisedHeight);
  /// Puts the marker at a score's height and gilds the layer there (the saved best).
  void PlaceHighScoreIndicator(int score);
  /// Raises the marker to a world y, never lowers it: it rides on the tower past the best.
  void PlaceHighScoreIndicator(float yPosition);
  /// Gilds the layer the tower stopped at (a new best).
  void ColorLastActiveLayer();

  /// The layer index of a world height, clamped to the wall (0 on an empty wall).
  int IndexOfHeight(float height) const;
  LevelEndWallLayer* LastActivatedLayer() const;

 private:
  engine::Ref<LevelEndWallLayer> _lastActivatedLayer;
  // Layers below this are lit and passed already: a rise does not walk them every frame.
  size_t _passedCount = 0;
};
