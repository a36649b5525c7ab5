#include "ui/SoundManager.h"

#include "platform/Log.h"

namespace {
std::vector<SoundManager::Played>& Store() {
  static std::vector<SoundManager::Played> played;
  return played;
}
}  // namespace

void SoundManager::Play(const std::string& name, float volume) {
  Store().push_back({name, volume});
  engine::Log::Debug("sound " + name);
}

const std::vector<SoundManager::Played>& SoundManager::History() { return Store(); }
void SoundManager::ClearHistory() { Store().clear(); }
