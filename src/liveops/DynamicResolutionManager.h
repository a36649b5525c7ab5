#pragma once
// Adapts the render quality to the device at the start of every level: the render scale
// first tries one step above the last settled value, then frames are measured and the
// scale goes down in steps of 0.1 (to no lower than about 0.3) until the target frame
// rate is met. The first slow measurement also enters reduced mode for the rest of the
// process: a shorter far clip, the background picture pulled in, no decoration and 45
// frames per second.
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class BackgroundCanvas;
class GameSettings;

namespace engine {
class VirtualCamera;
}

class DynamicResolutionManager : public engine::Component {
  ENGINE_COMPONENT(DynamicResolutionManager)

 public:
  static constexpr float kScaleStep = 0.1f;
  static constexpr float kLowestScale = 0.31f;  // measuring stops at or below it
  static constexpr float kReducedFarClip = 231;
  static constexpr float kReducedBackgroundDistance = 230;
  static constexpr int kReducedFrameRate = 45;

  float benchmarkFrames = 30;
  float targetFramerate = 40;
  std::vector<engine::Ref<engine::VirtualCamera>> cameras;
  engine::Ref<BackgroundCanvas> backgroundCanvas;
  engine::Ref<engine::GameObject> sceneDecor;
  GameSettings* gameSettings = nullptr;  // renderScale and lowPerformanceMode carry over

  /// Starts the measurement (the session's start step calls it).
  void AdjustPerformance();
  void SwitchToLowPerformance();

  /// The frame rate of the last finished measurement; 0 before any.
  float LastMeasuredFrameRate() const { return _lastFps; }
  bool Measuring() const { return _measuring; }

 private:
  engine::Routine PerformanceRoutine();
  bool _reducedHere = false;  // reduced mode entered in this scene
  bool _measuring = false;
  float _lastFps = 0;
};
