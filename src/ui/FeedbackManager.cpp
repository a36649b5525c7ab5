/*
 * Appends the requested haptic to the played list and logs its enum number, e.g. 1 for Success.
 */
#include "ui/FeedbackManager.h"

#include "platform/Log.h"

void FeedbackManager::PlayHaptic(HapticTypes type) {
  _played.push_back(type);
  engine::Log::Debug("haptic " + std::to_string(static_cast<int>(type)));
}
