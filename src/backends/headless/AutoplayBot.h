#pragma once
// A player for headless runs: closes a popup that opens by itself, presses start, steers
// the chain toward candles and stations and clear of hazards with a drag of the first finger
// (AutoplayLanes), buys a store it can afford and leaves the street, and at the card takes
// the earnings, or multiplies them when the video would finish; a lost level is retried.
// It only sends input, as a person would.
#include <functional>
#include <string>

#include "backends/headless/AutoplayLanes.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"

class AutoplayBot final : public engine::InputSource {
 public:
  void Poll(double realTime, engine::InputState& state) override;

 private:
  void Steer(engine::InputState& state, double realTime);
  float ChooseTargetX(const engine::Vec3& runnerAt, double realTime);
  static bool ControlShown(const std::string& name);
  /// The cheapest store whose buy button shows, or -1.
  static int AffordableStore();
  bool ActOnLevelEnd(const std::function<bool(const std::string&)>& press);

  double _lastPress = -10;
  double _businessShownAt = -1;
  bool _storeBought = false;
  engine::ObjectId _actedOnSession{};  // one choice on a card per level attempt
  bool _fingerDown = false;
  AutoplayLanes _lanes;
};
