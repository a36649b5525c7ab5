/*
 * Plays sounds by name through the audio device, with the static calls going through the one live
 * instance. Each sound keeps the voice the device returned, which is how later calls stop or query
 * it. The request history sits outside the instance, so requests are recorded even when no manager
 * exists.
 */
#include "core/widgets/SoundManager.h"

#include "core/GameSettings.h"
#include "core/publisher/RemoteConfig.h"
#include "core/widgets/SoundBank.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {
std::vector<SoundManager::Played>& Store() {
  static std::vector<SoundManager::Played> played;
  return played;
}
}  // namespace

void SoundManager::Awake() {
  // Returning before `_instance` is touched keeps a duplicate inert: Update and OnDestroy act only
  // for the live instance.
  if (_instance && _instance.Get() != this) {
    engine::World::Current().Destroy(gameObject());
    return;
  }
  _instance = engine::Ref<SoundManager>(*this);
  if (!transform().Parent()) engine::World::Current().DontDestroyOnLoad(gameObject());
  _volumeMultiplier = RemoteConfig::GetInstance().GetFloat("volume_multiplier", 1.0f);
  if (sounds.empty()) sounds = SoundBank::GameSounds();
}

void SoundManager::OnDestroy() {
  if (_instance.Get() != this) return;
  for (Sound& s : sounds) engine::Audio::Device().Stop(s.voice);
}

void SoundManager::Update() {
  // Unscaled time keeps the device advancing while game time is slowed or stopped.
  if (_instance.Get() == this) engine::Audio::Device().Update(engine::Time::UnscaledDeltaTime());
}

// The first match wins; the pointer holds only until `sounds` is resized.
SoundManager::Sound* SoundManager::Find(const std::string& name) {
  for (Sound& s : sounds) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool SoundManager::PlaySound(const std::string& name, float pitch) {
  if (!gameSettings || !gameSettings->soundEnabled) return false;
  Sound* sound = Find(name);
  if (!sound) {
    engine::Log::Debug("sound " + name + ": no such sound");
    return false;
  }
  engine::AudioDevice& device = engine::Audio::Device();
  // A request refused here is recorded as not audible, although the earlier playback is still
  // heard.
  if (sound->waitForFinish && device.IsPlaying(sound->voice)) return false;
  // A given pitch replaces the sound's own rather than scaling it: 1.005 gives `sound->pitch`, 1.2
  // gives 1.2.
  const float usePitch = std::abs(pitch - 1.0f) < 0.01f ? sound->pitch : pitch;
  // One player per sound: a new request starts it over.
  device.Stop(sound->voice);
  sound->voice = device.Play(sound->clip, _volumeMultiplier * sound->volume, usePitch, sound->loop);
  return sound->voice != engine::kNoVoice;
}

void SoundManager::Play(const std::string& name, float pitch) {
  SoundManager* manager = Instance();
  const bool audible = manager && manager->PlaySound(name, pitch);
  Store().push_back({name, pitch, audible});
  engine::Log::Debug("sound " + name);
}

void SoundManager::Stop(const std::string& name) {
  SoundManager* manager = Instance();
  Sound* sound = manager ? manager->Find(name) : nullptr;
  if (!sound) return;
  engine::Audio::Device().Stop(sound->voice);
  sound->voice = engine::kNoVoice;
}

bool SoundManager::IsPlaying(const std::string& name) {
  SoundManager* manager = Instance();
  Sound* sound = manager ? manager->Find(name) : nullptr;
  return sound && engine::Audio::Device().IsPlaying(sound->voice);
}

const std::vector<SoundManager::Played>& SoundManager::History() { return Store(); }
void SoundManager::ClearHistory() { Store().clear(); }
