#pragma once
// The level's cameras: which of the virtual cameras is live.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "ui/widgets/ConfettiHandler.h"  // the level end's confetti, with the cameras
#include "ui/widgets/VirtualCameraHandler.h"

/// Switches the level-end views: the store street, the rising tower, the best score, and
/// back to the running camera.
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

/// The running camera: the game's virtual camera, framing the runner from behind.
class MovementCamera : public engine::Component {
  ENGINE_COMPONENT(MovementCamera)

 public:
  engine::Ref<VirtualCameraHandler> virtualCameraHandler;

  void ShowThisCamera();
  bool Shown() const { return _shown; }

 private:
  bool _shown = false;
};

/// The point the running camera looks at; comes closer when the run starts.
class CameraTrackPoint : public engine::Component {
  ENGINE_COMPONENT(CameraTrackPoint)

 public:
  void GetCloser() { _closer = true; }
  bool Closer() const { return _closer; }

 private:
  bool _closer = false;
};
