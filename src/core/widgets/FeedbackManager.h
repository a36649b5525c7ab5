#pragma once
// Haptic pulses, given through the device only while the vibration switch is on. Every
// request is kept in Played() (given or not), so the flow can be checked headless.
#include <vector>

#include "platform/Component.h"
#include "platform/haptics/Haptics.h"

class GameSettings;

/// The game's name for the device's pulse kinds.
using HapticTypes = engine::HapticKind;

class FeedbackManager : public engine::Component {
  ENGINE_COMPONENT(FeedbackManager)

 public:
  GameSettings* gameSettings = nullptr;

  void PlayHaptic(HapticTypes type);
  /// A light pulse for a wall layer lighting up, at most one per wall-haptic cooldown.
  void PlayWallLayerFeedback();
  const std::vector<HapticTypes>& Played() const { return _played; }

 private:
  std::vector<HapticTypes> _played;
  double _lastWallHapticTime = 0;
};
