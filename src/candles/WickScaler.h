#pragma once
// Keeps a wick model the same size in the world while its candle grows layer by layer. The
// candle lies along its X, so the wick's X follows the candle's Y and its Y the candle's X.
#include "platform/Component.h"
#include "platform/Math.h"

class WickScaler : public engine::Component {
  ENGINE_COMPONENT(WickScaler)

 public:
  void Awake() override;
  void Update() override;

  engine::Vec3 FirstScale() const { return _firstScale; }

 private:
  engine::Vec3 _firstScale{1};
  engine::Vec3 _parentScale{1};
  engine::Vec3 _localScale{1};
};
