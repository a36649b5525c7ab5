#pragma once
// A turning view: the raising camera circles whatever it films, one full turn every
// `revolvingPeriod` seconds, for as long as it is asked to. The raising camera keeps its
// offset in this object's heading, so turning the object turns the view.
#include "core/widgets/VirtualCameraHandler.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

class CameraRevolver : public engine::Component {
  ENGINE_COMPONENT(CameraRevolver)

 public:
  CameraRevolver() = default;
  CameraRevolver(const CameraRevolver& other);

  float revolvingPeriod = 8;  // seconds per full turn
  engine::Ref<VirtualCameraHandler> virtualCameraHandler;

  /// Starts from the real camera's heading, makes the raising camera live and turns.
  void StartRevolvingAroundPlayer();
  /// Stops turning and gives the picture back to the running camera.
  void StopRevolving();
  bool Revolving() const { return _rotationTween.IsActive(); }

  void Awake() override;

 private:
  engine::Ref<engine::Camera> _mainCamera;
  engine::Tween _rotationTween;
};
