#pragma once
// The summer gate: halts the runner for a rewarded video; a finished video loads the level
// again as the summer trial and the gate never shows on that level number again. Any other
// result lets the runner go on (the flags the gate wrote stay: the next level is the trial).
#include "liveops/CustomEventRewardedGate.h"

class SummerEventRewardedGate final : public CustomEventRewardedGate {
  ENGINE_COMPONENT(SummerEventRewardedGate)

 public:
  void GateFunction() override;

 private:
  void OnGateVideo(int result);
  bool _halted = false;
};
