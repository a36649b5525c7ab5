/*
 * Makes a camera live by raising its priority to 11 above the listed others at 10.
 */
#include "core/widgets/VirtualCameraHandler.h"

#include "platform/Log.h"

float VirtualCameraHandler::ChangeCameraTo(int cameraToSwitchIndex) {
  const bool known =
      cameraToSwitchIndex >= 0 && cameraToSwitchIndex < static_cast<int>(virtualCameras.size());
  engine::VirtualCamera* camera =
      known ? virtualCameras[static_cast<size_t>(cameraToSwitchIndex)].Get() : nullptr;
  // An index out of range or an empty slot leaves priorities and `_liveIndex` alone, yet the blend
  // time is still returned.
  if (!camera) {
    engine::Log::Warning("camera " + std::to_string(cameraToSwitchIndex) +
                         " does not exist; the live camera stays");
  } else {
    SwitchToCamera(*camera);
    _liveIndex = cameraToSwitchIndex;
  }
  return brain ? brain->DefaultBlendTime() : 0;
}

void VirtualCameraHandler::SwitchToCamera(engine::VirtualCamera& camera) {
  for (const auto& ref : virtualCameras) {
    if (engine::VirtualCamera* c = ref.Get()) c->priority = 10;
  }
  camera.priority = 11;
}

void VirtualCameraHandler::Start() {
  engine::VirtualCamera* initial = initialCamera.Get();
  if (!initial) return;
  for (size_t i = 0; i < virtualCameras.size(); ++i) {
    // An initial camera missing from the list still goes live, but leaves `_liveIndex` as it was.
    if (virtualCameras[i].Get() == initial) _liveIndex = static_cast<int>(i);
  }
  SwitchToCamera(*initial);
}
