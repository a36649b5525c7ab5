#pragma once
// The game's named sounds ("Candle", "Pool", "Glitter", "Mold", "Package", "Rotate", "Sell",
// "Win"), played through the current audio device while the sound switch is on. The first
// live manager serves the whole run (it survives scene loads); a copy brought by a reloaded
// scene removes itself. Every request is also kept in a history, heard or not, so the flow
// can be checked headless.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/audio/AudioDevice.h"

class GameSettings;

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)

 public:
  struct Sound {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    bool waitForFinish = false;  // a request while it plays is ignored
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    engine::VoiceId voice = engine::kNoVoice;  // the sound's player
  };
  struct Played {
    std::string name;
    float pitch;
    bool audible;  // the switch was on and a sound of that name started
  };

  GameSettings* gameSettings = nullptr;
  /// Set in the scene; empty: the game's own synthesised set.
  std::vector<Sound> sounds;

  static SoundManager* Instance() { return _instance.Get(); }

  /// Plays `name` from its start. A pitch within 0.01 of 1 keeps the sound's own pitch.
  static void Play(const std::string& name, float pitch = 1.0f);
  /// Stops `name`, also while the sound switch is off.
  static void Stop(const std::string& name);
  static bool IsPlaying(const std::string& name);
  static const std::vector<Played>& History();
  static void ClearHistory();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Sound* Find(const std::string& name);
  bool PlaySound(const std::string& name, float pitch);

  static inline engine::Ref<SoundManager> _instance;
  float _volumeMultiplier = 1;
};
