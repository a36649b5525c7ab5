#pragma once
// A sound output without sound: it keeps every play request and runs each voice's clock on
// the time given to Update, so a voice stops playing when its clip would have ended.
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice final : public AudioDevice {
 public:
  struct Request {
    std::string clip;
    float volume;
    float pitch;
    bool loop;
    VoiceId voice;
  };
  /// Requests beyond this many drop the oldest half, so endless runs stay small.
  static constexpr size_t kMaxRequests = 4096;

  std::string_view Name() const override { return "headless"; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
               bool loop) override;
  void Stop(VoiceId voice) override;
  void StopAll() override { _voices.clear(); }
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return _master; }
  void Update(float realDeltaTime) override;

  const std::vector<Request>& Requests() const { return _requests; }
  void ClearRequests() { _requests.clear(); }
  size_t VoiceCount() const { return _voices.size(); }

 private:
  struct Voice {
    VoiceId id;
    float length;  // seconds at this pitch
    float elapsed;
    bool loop;
  };
  std::vector<Request> _requests;
  std::vector<Voice> _voices;
  VoiceId _lastVoice = 0;
  float _master = 1;
};

}  // namespace engine
