#pragma once
// Stand-in until the camera rig exists: keeps the chain reach the front stack reports, so
// the running camera can later pull back as the chain grows.
#include "platform/Component.h"

class CameraDistanceController : public engine::Component {
  ENGINE_COMPONENT(CameraDistanceController)

 public:
  void AdjustCameraDistanceByFurthestCandleDistance(float distance) {
    _furthestCandleDistance = distance;
  }
  float FurthestCandleDistance() const { return _furthestCandleDistance; }

 private:
  float _furthestCandleDistance = 0;
};
