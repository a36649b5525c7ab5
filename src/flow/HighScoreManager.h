#pragma once
#include "platform/Component.h"

/// The best-score test of the level end.
class HighScoreManager : public engine::Component {
  ENGINE_COMPONENT(HighScoreManager)

 public:
  /// Only a strictly better score is a new best; equal is not.
  static bool CheckHighScore(int newScore, int oldHighScore) { return newScore > oldHighScore; }
};
