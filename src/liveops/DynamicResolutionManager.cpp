/*
 * Searches for a render scale the device can sustain, as a coroutine that changes the live scale
 * between measurements and stores the result in the game settings. AdjustPerformance needs those
 * settings and does nothing without them.
 */
#include "liveops/DynamicResolutionManager.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "liveops/BackgroundCanvas.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/camera/VirtualCamera.h"

void DynamicResolutionManager::AdjustPerformance() {
  if (!gameSettings) return;
  StartCoroutine(PerformanceRoutine());
}

engine::Routine DynamicResolutionManager::PerformanceRoutine() {
  // The window reads the world's render settings: this is the scale it draws at.
  float& scale = engine::World::Current().renderSettings().renderScale;
  // A stored 0.7 starts at 0.8, while 1.0 stays at 1.0.
  scale = std::clamp(gameSettings->renderScale + kScaleStep, 0.0f, 1.0f);
  _reducedHere = false;
  // The scene objects are new: reduced mode has to be applied to them again.
  if (gameSettings->lowPerformanceMode) SwitchToLowPerformance();
  _measuring = true;
  float fps = 0;
  const int frames = std::max(1, static_cast<int>(benchmarkFrames));
  // The limit sits just above 0.3, so rounding in repeated subtraction cannot let through a
  // further step to 0.2.
  while (scale > kLowestScale && fps < targetFramerate) {
    float t = 0;
    for (int i = 0; i < frames; ++i) {
      t += engine::Time::UnscaledDeltaTime();
      co_await engine::EndOfFrame{};
    }
    // Thirty frames in 0.6 seconds give 50 frames per second. A total time of zero counts as
    // reaching the target, which avoids dividing by zero.
    fps = t > 0 ? 1.0f / (t / float(frames)) : targetFramerate;
    _lastFps = fps;
    if (fps < targetFramerate) {
      scale -= kScaleStep;
      if (!_reducedHere) SwitchToLowPerformance();
    }
  }
  gameSettings->renderScale = scale;
  _measuring = false;
  engine::Log::Debug("render scale settled at " + std::to_string(scale));
}

void DynamicResolutionManager::SwitchToLowPerformance() {
  _reducedHere = true;
  for (const auto& ref : cameras) {
    if (engine::VirtualCamera* camera = ref.Get()) camera->farClip = kReducedFarClip;
  }
  if (BackgroundCanvas* canvas = backgroundCanvas.Get()) {
    canvas->planeDistance = kReducedBackgroundDistance;
  }
  if (engine::GameObject* decor = sceneDecor.Get()) decor->SetActive(false);
  // The cap of 45 stays above the default target of 40, so a capped device can still pass the
  // measurement.
  engine::Time::SetTargetFrameRate(kReducedFrameRate);
  if (gameSettings) gameSettings->lowPerformanceMode = true;
}
