#pragma once
// The score wall behind the money tower. Until its layers are built this keeps the marker
// and the lit height so the level end can run against it.
#include "platform/Component.h"

class LevelEndWall : public engine::Component {
  ENGINE_COMPONENT(LevelEndWall)

 public:
  /// Height of the wall's foot below which the tower does not need to rise.
  float GetYSplit() const { return _ySplit; }
  void ActivateLayerAtHeight(float height) { _litHeight = height; }
  void PlaceHighScoreIndicator(int highScore) { _highScoreIndicatorScore = highScore; }
  void PlaceHighScoreIndicator(float height) { _indicatorHeight = height; }
  void ColorLastActiveLayer() { _coloredLastLayer = true; }

  float LitHeight() const { return _litHeight; }
  int HighScoreIndicatorScore() const { return _highScoreIndicatorScore; }
  bool ColoredLastLayer() const { return _coloredLastLayer; }

 private:
  float _ySplit = 0;
  float _litHeight = 0;
  float _indicatorHeight = 0;
  int _highScoreIndicatorScore = 0;
  bool _coloredLastLayer = false;
};
