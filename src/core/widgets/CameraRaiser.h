#pragma once
// Switches the level-end views: the store street, the rising tower, the best score, and
// back to the running camera.
#include <string>

#include "core/widgets/VirtualCameraHandler.h"
#include "platform/Component.h"
#include "platform/Object.h"

class CameraRaiser : public engine::Component {
  ENGINE_COMPONENT(CameraRaiser)

 public:
  engine::Ref<VirtualCameraHandler> virtualCameraHandler;

  void SwitchToGameCamera() { Switch(VirtualCameraHandler::kGame); }
  void SwitchToRaisingCamera() { Switch(VirtualCameraHandler::kRaising); }
  void SwitchToHighScoreCamera() { Switch(VirtualCameraHandler::kHighScore); }
  void SwitchToBusinessCamera() { Switch(VirtualCameraHandler::kBusiness); }
  /// Moves this object (which the raising camera follows) up by `amount`, linearly.
  void RaiseCamera(float cameraRaiseAmount, float cameraRaiseDuration);
  /// "game", "raising", "highscore" or "business".
  const std::string& LiveCamera() const { return _live; }

 private:
  void Switch(int index);
  std::string _live = "game";
};
