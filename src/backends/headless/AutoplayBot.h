#pragma once
// A player for headless runs: presses start, steers the chain toward candles and stations
// and clear of hazards with a drag of the first finger (AutoplayLanes), and leaves the
// level-end stores. It only sends input, as a person would.
#include "backends/headless/AutoplayLanes.h"
#include "platform/Input.h"
#include "platform/Math.h"

class AutoplayBot final : public engine::InputSource {
 public:
  void Poll(double realTime, engine::InputState& state) override;

 private:
  void Steer(engine::InputState& state, double realTime);
  float ChooseTargetX(const engine::Vec3& runnerAt, double realTime);
  static bool ControlShown(const char* name);

  double _lastPress = -10;
  double _businessShownAt = -1;
  bool _fingerDown = false;
  AutoplayLanes _lanes;
};
