/*
 * Turns the tower's height into layers to light. Awake has the generator build the layers and
 * keeps them bottom first; the later calls map a height or score to an index in that list. As the
 * tower rises, ActivateLayerAtHeight lights layers and marks the overtaken ones passed, which lets
 * their own sequences slide them back.
 */
#include "levelend/LevelEndWall.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "levelend/LevelEndWallGenerator.h"
#include "levelend/LevelEndWallLayer.h"
#include "platform/Transform.h"

void LevelEndWall::Awake() {
  if (!levelEndWallGenerator)
    levelEndWallGenerator = gameObject().GetComponent<LevelEndWallGenerator>();
  if (levelEndWallGenerator) wallLayers = levelEndWallGenerator->GenerateWall();
  _lastActivatedLayer.Reset();
  _passedCount = 0;
}

float LevelEndWall::GetYSplit() const {
  return levelEndWallGenerator ? levelEndWallGenerator->GetLayerSplitY() : 0;
}

int LevelEndWall::IndexOfHeight(float height) const {
  if (wallLayers.empty()) return 0;
  const float split = GetYSplit();
  const int top = int(wallLayers.size()) - 1;
  // The negated test turns away a NaN spacing as well as zero or less, before it is divided by.
  if (!(split > 0)) return 0;
  // Compared as floats first: a huge or non-finite height must not reach the int cast.
  const float index = height / split;
  // NaN ends here as layer 0, while positive infinity takes the top layer below.
  if (!(index > 0)) return 0;
  if (index >= float(top)) return top;
  return int(index);
}

void LevelEndWall::ActivateLayerAtHeight(float raisedHeight) {
  if (wallLayers.empty()) return;
  const size_t reached = size_t(IndexOfHeight(raisedHeight));
  _lastActivatedLayer = wallLayers[reached];
  if (LevelEndWallLayer* layer = _lastActivatedLayer.Get()) layer->ActivateRoutine();
  // A fast rise can skip layers between two calls, so they are lit here before they are marked
  // passed. With spacing 1, height 2.5 passes layers 0 and 1; height 5.2 then passes 2 to 4 and
  // leaves 5 forward.
  for (size_t i = _passedCount; i < reached; ++i) {
    if (LevelEndWallLayer* layer = wallLayers[i].Get()) layer->ActivateRoutine();
  }
  // The reached layer itself stays forward until a later call finds the tower above it.
  for (size_t i = _passedCount; i < reached; ++i) {
    if (LevelEndWallLayer* layer = wallLayers[i].Get()) layer->LayerPassed();
  }
  _passedCount = std::max(_passedCount, reached);
}

void LevelEndWall::PlaceHighScoreIndicator(int score) {
  const float heightPerScore = gameSettings ? gameSettings->heightPerScore : 0;
  // One spacing comes off because the bottom layer already shows one score step: at 0.1 per score
  // and spacing 1, score 50 gives y 4, and layer 4 is the one labelled 50.
  const float y = heightPerScore * float(score) - GetYSplit();
  if (highScoreIndicator) {
    engine::Transform& marker = highScoreIndicator->transform();
    engine::Vec3 p = marker.Position();
    p.y = y;
    marker.SetPosition(p);
  }
  if (wallLayers.empty()) return;
  if (LevelEndWallLayer* layer = wallLayers[size_t(IndexOfHeight(y))].Get()) {
    layer->SwitchToGoldMaterial();
  }
}

void LevelEndWall::PlaceHighScoreIndicator(float yPosition) {
  if (!highScoreIndicator) return;
  engine::Transform& marker = highScoreIndicator->transform();
  engine::Vec3 p = marker.Position();
  if (!(yPosition >= p.y)) return;
  p.y = yPosition;
  marker.SetPosition(p);
}

LevelEndWallLayer* LevelEndWall::LastActivatedLayer() const { return _lastActivatedLayer.Get(); }

void LevelEndWall::ColorLastActiveLayer() {
  if (LevelEndWallLayer* layer = _lastActivatedLayer.Get()) layer->SwitchToGoldMaterial();
}
