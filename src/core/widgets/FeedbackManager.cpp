/*
 * Logs each haptic request, then forwards it to the device if the settings exist and allow it.
 * Wall-layer pulses pass a time gate first, so those it drops are not logged either.
 */
#include "core/widgets/FeedbackManager.h"

#include "core/GameSettings.h"
#include "platform/Time.h"
#include "platform/haptics/Haptics.h"

namespace {
engine::HapticKind KindOf(HapticTypes type) {
  switch (type) {
    case HapticTypes::Selection:
      return engine::HapticKind::Selection;
    case HapticTypes::Success:
      return engine::HapticKind::Success;
    case HapticTypes::Warning:
      return engine::HapticKind::Warning;
    case HapticTypes::LightImpact:
      return engine::HapticKind::LightImpact;
    case HapticTypes::MediumImpact:
      return engine::HapticKind::MediumImpact;
    case HapticTypes::RigidImpact:
      return engine::HapticKind::RigidImpact;
    case HapticTypes::SoftImpact:
      return engine::HapticKind::SoftImpact;
  }
  // Reached only by a value without a case above, which is played as a selection pulse.
  return engine::HapticKind::Selection;
}
}  // namespace

void FeedbackManager::PlayHaptic(HapticTypes type) {
  _played.push_back(type);
  if (gameSettings && gameSettings->hapticEnabled) engine::Haptics::Play(KindOf(type));
}

void FeedbackManager::PlayWallLayerFeedback() {
  const double now = engine::Time::CurrentTime();
  const float cooldown = gameSettings ? gameSettings->wallHapticCooldown : 0;
  // A dropped call leaves the stamp alone, so steady requests still pulse once per cooldown. Even
  // with a cooldown of 0, a second call at the same clock time is dropped.
  if (now <= _lastWallHapticTime + cooldown) return;
  _lastWallHapticTime = now;
  PlayHaptic(HapticTypes::LightImpact);
}
