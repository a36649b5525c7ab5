#pragma once
// The street of candle stores at the level end. Until the stores are built this is the
// street's place and the switch of its buttons.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class BusinessController : public engine::Component {
  ENGINE_COMPONENT(BusinessController)

 public:
  void RefreshStoreState() {}
  void EnableButtons() { _buttonsEnabled = true; }
  void DisableButtons() { _buttonsEnabled = false; }
  /// One target point per sold candle, at the street's place.
  std::vector<engine::Vec3> GetCandlePoints(int count) const;
  void BusinessAnimations() {}

  bool ButtonsEnabled() const { return _buttonsEnabled; }

 private:
  bool _buttonsEnabled = false;
};
