#pragma once
// The sound output: plays clips as voices. The process has one current device; headless
// runs and tests use the headless device, the window build installs a real one.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

using VoiceId = uint32_t;  // 0: no voice
inline constexpr VoiceId kNoVoice = 0;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual std::string_view Name() const = 0;
  /// Starts `clip` from its beginning. Volume 0..1, pitch > 0 (2: an octave up, twice as
  /// fast). Returns the voice, or kNoVoice when nothing plays (no clip, no free voice).
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                       bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  /// False once the voice has ended (a clip that is not looping ends after its duration
  /// over its pitch), was stopped, or never existed.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;
  /// Called once a frame with the real time passed: lets voices that ended go.
  virtual void Update(float realDeltaTime) = 0;
};

class Audio {
 public:
  /// The current device; the headless one unless another was installed.
  static AudioDevice& Device();
  /// Installs `device` (null: a fresh headless device). Voices of the old one stop.
  static void SetDevice(std::unique_ptr<AudioDevice> device);
};

}  // namespace engine
