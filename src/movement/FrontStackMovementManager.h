#pragma once
// The chain of collected candles ahead of the runner. Until candles exist the chain is
// empty.
#include <vector>

#include "flow/Singleton.h"
#include "platform/Math.h"

class FrontStackMovementManager : public Singleton<FrontStackMovementManager> {
  ENGINE_COMPONENT(FrontStackMovementManager)

 public:
  int GetStackableCount() const { return 0; }
  void TweenCandles(const std::vector<engine::Vec3>& /*points*/) {}
};
