#pragma once
// Sits on the real camera and films through the live virtual camera. When the live camera
// changes it blends from the outgoing one (which keeps following its target) to the new one
// over the default blend time, easing in and out; a change during a blend starts from
// where the picture is. The first live camera, and any with a blend time of 0, cut.
// Runs in late update, on game time.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/camera/VirtualCamera.h"

namespace engine {

class CameraBrain final : public Component {
  ENGINE_COMPONENT(CameraBrain)

 public:
  float defaultBlend = 2;  // seconds

  float DefaultBlendTime() const { return defaultBlend; }
  /// The camera being filmed through (blended towards), or null.
  VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
  bool IsBlending() const { return _blending; }
  /// The shot written to the camera in the last update.
  const CameraState& Output() const { return _output; }

  void LateUpdate() override;

 private:
  Ref<VirtualCamera> _live;
  Ref<VirtualCamera> _outgoing;  // empty during a blend: blend from `_from`
  CameraState _from;
  CameraState _output;
  bool _blending = false;
  bool _hasOutput = false;
  float _blendElapsed = 0;
};

}  // namespace engine
