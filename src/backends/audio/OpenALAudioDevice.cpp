/*
 * Plays clips as OpenAL sources. A clip's samples are uploaded once into a buffer that later plays
 * share, while each play gets a source of its own, listed in _voices until it is stopped or found
 * finished. Reap frees the finished ones, both on Update and at the start of Play, so a caller
 * need not stop a sound that has ended. CreateDevice opens the output and its context and hands
 * both to the device object, which closes them when destroyed.
 */
#include "backends/audio/OpenALAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"
#include "platform/Math.h"

namespace openal_audio {
namespace {

using engine::AudioClip;
using engine::kNoVoice;
using engine::VoiceId;

constexpr size_t kMaxVoices = 24;  // a phone's worth of simultaneous effects

class OpenALAudioDevice final : public engine::AudioDevice {
 public:
  OpenALAudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

  // The order matters: OpenAL refuses to delete a buffer still attached to a source, buffers can
  // be deleted only while the context is current, and the context must be released before it is
  // destroyed.
  ~OpenALAudioDevice() override {
    StopAll();
    for (auto& [clip, entry] : _buffers) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  std::string_view Name() const override { return "openal"; }

  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
               bool loop) override {
    if (!clip || clip->SampleCount() == 0) return kNoVoice;
    // Voices that ended since the last Update give up their places before the limit is tested.
    Reap();
    if (_voices.size() >= kMaxVoices) {
      engine::Log::Debug("audio: all voices busy, " + clip->name + " skipped");
      return kNoVoice;
    }
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return kNoVoice;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return kNoVoice;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, engine::Clamp01(volume));
    // OpenAL takes only positive pitches, so zero or less plays at normal speed.
    alSourcef(source, AL_PITCH, pitch > 0 ? pitch : 1.0f);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);  // effects are not placed in the world
    alSourcePlay(source);
    // If the counter lands on kNoVoice it steps once more, so a playing voice never carries the id
    // that means none.
    const VoiceId id = ++_lastVoice == kNoVoice ? ++_lastVoice : _lastVoice;
    _voices.push_back({id, source, clip});
    return id;
  }

  void Stop(VoiceId voice) override {
    auto it =
        std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
    // An unknown id is no error: the voice may have ended and been reaped already.
    if (it == _voices.end()) return;
    alSourceStop(it->source);
    alDeleteSources(1, &it->source);
    _voices.erase(it);
  }

  void StopAll() override {
    for (Voice& v : _voices) {
      alSourceStop(v.source);
      alDeleteSources(1, &v.source);
    }
    _voices.clear();
  }

  bool IsPlaying(VoiceId voice) const override {
    for (const Voice& v : _voices) {
      if (v.id != voice) continue;
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      // A voice that has ended but is not yet reaped is still in the list, so the answer comes
      // from the source's state.
      return state == AL_PLAYING;
    }
    return false;
  }

  void SetMasterVolume(float volume) override {
    _master = engine::Clamp01(volume);
    // The listener's gain scales every source, so sounds already playing change too.
    alListenerf(AL_GAIN, _master);
  }
  float MasterVolume() const override { return _master; }

  void Update(float) override { Reap(); }

 private:
  struct Voice {
    VoiceId id;
    ALuint source;
    std::shared_ptr<const AudioClip> clip;  // keeps the buffer's clip alive while it plays
  };
  // The weak pointer lets the cache remember a clip without keeping it alive, and shows when the
  // address used as the key no longer belongs to that clip.
  struct BufferEntry {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer;
  };

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = _buffers.find(clip.get());
    if (it != _buffers.end() && !it->second.clip.expired()) return it->second.buffer;
    if (it != _buffers.end()) {  // an old clip at a reused address
      // No source can still use this buffer: a voice holds its clip by shared pointer, so an
      // expired clip has no voice left.
      alDeleteBuffers(1, &it->second.buffer);
      _buffers.erase(it);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is given in bytes: 1000 samples of 16 bits make 2000.
    alBufferData(buffer, AL_FORMAT_MONO16, clip->Samples().data(),
                 static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      engine::Log::Warning("audio: OpenAL refused the clip " + clip->name);
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    _buffers[clip.get()] = {clip, buffer};
    return buffer;
  }

  void Reap() {
    for (size_t i = 0; i < _voices.size();) {
      ALint state = AL_STOPPED;
      alGetSourcei(_voices[i].source, AL_SOURCE_STATE, &state);
      if (state == AL_STOPPED) {
        alDeleteSources(1, &_voices[i].source);
        // Erasing moves the next voice into place i, so i advances only when nothing was erased.
        _voices.erase(_voices.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }

  ALCdevice* _device;
  ALCcontext* _context;
  std::vector<Voice> _voices;
  std::unordered_map<const AudioClip*, BufferEntry> _buffers;
  VoiceId _lastVoice = 0;
  float _master = 1;
};

}  // namespace

std::unique_ptr<engine::AudioDevice> CreateDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    engine::Log::Warning("audio: no sound output found; the game stays silent");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    engine::Log::Warning("audio: the sound output could not be opened; the game stays silent");
    // A context may have been created and still fail to become current. It has to go before the
    // device, which cannot be closed while it has contexts.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  engine::Log::Info(std::string("audio: OpenAL on ") + alcGetString(device, ALC_DEVICE_SPECIFIER));
  return std::make_unique<OpenALAudioDevice>(device, context);
}

}  // namespace openal_audio
