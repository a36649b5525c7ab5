/*
 * Simulates playback by time alone: Play logs a request and adds a voice, and Update advances each
 * voice's clock and drops finished ones. The clip's samples are never read here, so a synthesised
 * clip stays unrendered.
 */
#include "platform/audio/HeadlessAudioDevice.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Math.h"

namespace engine {

VoiceId HeadlessAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                                  float pitch, bool loop) {
  if (!clip || clip->SampleCount() == 0) return kNoVoice;
  // Written as a negation so that NaN is caught too; the division by pitch below needs a positive
  // value.
  if (!(pitch > 0)) {
    Log::Warning("audio: pitch " + std::to_string(pitch) + " for " + clip->name +
                 " is not above 0; playing at 1");
    pitch = 1;
  }
  // Skips 0 when the counter wraps, since 0 means no voice: after 4294967295 comes 1.
  const VoiceId id = ++_lastVoice == kNoVoice ? ++_lastVoice : _lastVoice;
  if (_requests.size() >= kMaxRequests) {
    _requests.erase(_requests.begin(), _requests.begin() + kMaxRequests / 2);
  }
  _requests.push_back({clip->name, Clamp01(volume), pitch, loop, id});
  // A 2 s clip at pitch 2 gets a length of 1 s.
  _voices.push_back({id, clip->Duration() / pitch, 0, loop});
  return id;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
  std::erase_if(_voices, [&](const Voice& v) { return v.id == voice; });
}

bool HeadlessAudioDevice::IsPlaying(VoiceId voice) const {
  if (voice == kNoVoice) return false;
  return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) {
    return v.id == voice && (v.loop || v.elapsed < v.length);
  });
}

void HeadlessAudioDevice::SetMasterVolume(float volume) { _master = Clamp01(volume); }

void HeadlessAudioDevice::Update(float realDeltaTime) {
  if (realDeltaTime <= 0) return;
  for (Voice& v : _voices) v.elapsed += realDeltaTime;
  std::erase_if(_voices, [](const Voice& v) { return !v.loop && v.elapsed >= v.length; });
}

}  // namespace engine
