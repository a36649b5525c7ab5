#pragma once
// The crusher's head: the chain candle it comes down on breaks off with every candle ahead
// of it, but the first candle of the chain always stays.
#include "platform/Component.h"
#include "platform/Object.h"

class FrontStackMovementManager;

class Crusher : public engine::Component {
  ENGINE_COMPONENT(Crusher)

 public:
  engine::Ref<FrontStackMovementManager> frontStackMovementManager;  // found on start

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
