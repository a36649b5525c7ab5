#pragma once
// Shows on screen what code written against the transform does to a UI element: copies the
// transform's local X (canvas units) into the element's anchored X every late update. The
// swerve tutorial sweeps its hand that way.
#include "platform/Component.h"

class UIAnchorFromLocalX : public engine::Component {
  ENGINE_COMPONENT(UIAnchorFromLocalX)

 public:
  void LateUpdate() override;
};
