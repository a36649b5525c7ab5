#pragma once
// A recording: mono 16-bit PCM samples at a sample rate. A synthesised clip makes its samples
// when they are first read, so a run without a sound output never renders them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  using Renderer = std::function<std::vector<int16_t>()>;

  AudioClip() = default;
  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
      : name(std::move(name)),
        sampleRate(sampleRate),
        _samples(std::move(samples)),
        _count(_samples.size()) {}
  /// `count` samples that `render` makes on first read (it must make exactly that many).
  AudioClip(std::string name, int sampleRate, size_t count, Renderer render)
      : name(std::move(name)), sampleRate(sampleRate), _count(count), _render(std::move(render)) {}

  std::string name;
  int sampleRate = 22050;

  const std::vector<int16_t>& Samples() const {
    if (_render) {
      _samples = _render();
      _samples.resize(_count);
      _render = nullptr;
    }
    return _samples;
  }
  size_t SampleCount() const { return _count; }

  /// Seconds at normal pitch.
  float Duration() const {
    return sampleRate > 0 ? static_cast<float>(_count) / static_cast<float>(sampleRate) : 0;
  }

 private:
  mutable std::vector<int16_t> _samples;
  size_t _count = 0;
  mutable Renderer _render;  // set until the samples are made
};

}  // namespace engine
