#pragma once
// The level's cameras. Until the camera rig exists these keep which view is live and let
// the running camera follow the runner, so a window can show the run.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class ConfettiHandler : public engine::Component {
  ENGINE_COMPONENT(ConfettiHandler)

 public:
  void PopConfetti() { ++_pops; }
  int Pops() const { return _pops; }

 private:
  int _pops = 0;
};

/// Switches the level-end views: the store street, the rising tower, the best score.
class CameraRaiser : public engine::Component {
  ENGINE_COMPONENT(CameraRaiser)

 public:
  void SwitchToBusinessCamera() { _live = "business"; }
  void SwitchToRaisingCamera() { _live = "raising"; }
  void SwitchToHighScoreCamera() { _live = "highscore"; }
  void SwitchToGameCamera() { _live = "game"; }
  const std::string& LiveCamera() const { return _live; }

 private:
  std::string _live = "game";
};

/// The running camera: stays behind and above the runner.
class MovementCamera : public engine::Component {
  ENGINE_COMPONENT(MovementCamera)

 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 offset{0, 9, -14};

  void ShowThisCamera() { _shown = true; }
  bool Shown() const { return _shown; }
  void LateUpdate() override;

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
