/*
 * Keeps the requested haptics in a growing list, oldest first, which callers can read but not
 * change.
 */
#pragma once
// Haptic feedback requests, gated by the vibration switch.
#include <vector>

#include "platform/Component.h"

// The debug log prints these as numbers counted from 0, so reordering them changes what it shows.
enum class HapticTypes { Selection, Success, Warning, LightImpact, MediumImpact, RigidImpact, SoftImpact };

class FeedbackManager : public engine::Component {
  ENGINE_COMPONENT(FeedbackManager)

 public:
  void PlayHaptic(HapticTypes type);
  const std::vector<HapticTypes>& Played() const { return _played; }

 private:
  std::vector<HapticTypes> _played;
};
