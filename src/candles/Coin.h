#pragma once
#include "platform/Component.h"

/// A pickup worth money; only the runner takes it.
class Coin : public engine::Component {
  ENGINE_COMPONENT(Coin)

 public:
  int coinValue = 1;
  void OnTriggerEnter(engine::Collider& other) override;
};
