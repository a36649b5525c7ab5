#pragma once
#include "platform/Component.h"

/// Adapts the render quality to the device. Nothing to adapt until a window draws.
class DynamicResolutionManager : public engine::Component {
  ENGINE_COMPONENT(DynamicResolutionManager)

 public:
  void AdjustPerformance() {}
};
