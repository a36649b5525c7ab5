#pragma once
// Keeps a shop button from taking the press that opened the shop: each time it is shown it
// waits 0.1 s before it can be pressed.
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"

class CustomShopButtonScript final : public engine::Component {
  ENGINE_COMPONENT(CustomShopButtonScript)

 public:
  engine::Ref<engine::Button> _myButton;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine EnableAfterDelay();
};
