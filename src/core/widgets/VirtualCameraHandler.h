#pragma once
// Picks the live one of the level's four virtual cameras by rewriting their priorities.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"

class VirtualCameraHandler : public engine::Component {
  ENGINE_COMPONENT(VirtualCameraHandler)

 public:
  enum Index { kGame = 0, kRaising = 1, kHighScore = 2, kBusiness = 3 };

  engine::Ref<engine::CameraBrain> brain;
  engine::Ref<engine::VirtualCamera> initialCamera;
  std::vector<engine::Ref<engine::VirtualCamera>> virtualCameras;  // by Index

  /// Makes camera `cameraToSwitchIndex` live; returns the rig's default blend time.
  float ChangeCameraTo(int cameraToSwitchIndex);
  /// The index of the camera made live last (-1 before any).
  int LiveIndex() const { return _liveIndex; }

  void Start() override;

 private:
  void SwitchToCamera(engine::VirtualCamera& camera);
  int _liveIndex = -1;
};
