#pragma once
// The background picture behind the scene: it hangs in front of the main camera at a plane
// distance (inside the camera's far clip) and keeps its base on the horizon line the
// camera sees, so it reads as far scenery whatever the view.
#include "platform/Component.h"

class BackgroundCanvas : public engine::Component {
  ENGINE_COMPONENT(BackgroundCanvas)

 public:
  /// World units in front of the camera; reduced mode pulls it in with the far clip.
  float planeDistance = 300;

  void LateUpdate() override;
};
