#pragma once
// The running camera: the game's virtual camera, framing the runner's track point.
#include "core/widgets/VirtualCameraHandler.h"
#include "platform/Component.h"
#include "platform/Object.h"

class MovementCamera : public engine::Component {
  ENGINE_COMPONENT(MovementCamera)

 public:
  engine::Ref<VirtualCameraHandler> virtualCameraHandler;

  void ShowThisCamera();
  bool Shown() const { return _shown; }

 private:
  bool _shown = false;
};
