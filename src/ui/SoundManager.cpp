/*
 * Appends play and stop requests to one list shared by the whole program, oldest first, and logs
 * each one.
 */
#include "ui/SoundManager.h"

#include "platform/Log.h"

namespace {
std::vector<SoundManager::Played>& Store() {
  static std::vector<SoundManager::Played> played;
  return played;
}
}  // namespace

void SoundManager::Play(const std::string& name, float volume) {
  Store().push_back({name, volume, 1.0f, false});
  engine::Log::Debug("sound " + name);
}

void SoundManager::PlayAtPitch(const std::string& name, float pitch) {
  Store().push_back({name, 1.0f, pitch, false});
  engine::Log::Debug("sound " + name + " at pitch " + std::to_string(pitch));
}

void SoundManager::Stop(const std::string& name) {
  Store().push_back({name, 0.0f, 1.0f, true});
  engine::Log::Debug("sound " + name + " stopped");
}

// Callers get the live list: later requests extend it, and ClearHistory empties it under them.
const std::vector<SoundManager::Played>& SoundManager::History() { return Store(); }
void SoundManager::ClearHistory() { Store().clear(); }
