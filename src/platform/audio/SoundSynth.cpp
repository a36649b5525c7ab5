/*
 * Turns a list of notes into a mono clip. Render works out only the length and hands the clip a
 * closure; Mix runs when the samples are first read. Mix adds each note into a shared float
 * buffer, then squeezes the sum into 16 bits.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<int16_t> Mix(const std::vector<SynthNote>& notes, double rate, size_t samples,
                         unsigned seed) {
  std::vector<float> mix(samples, 0.0f);
  // One noise state runs through all notes, so the same seed and notes in the same order give the
  // same samples.
  uint32_t noise = seed * 2654435761u + 1;
  constexpr double kTau = 6.283185307179586;

  for (const SynthNote& n : notes) {
    const size_t first = static_cast<size_t>(n.start * rate);
    const size_t count = static_cast<size_t>(std::max(0.0f, n.duration) * rate);
    // Without an end frequency the ratio below is 1 and the pitch holds. A glide from 200 to 800
    // passes 400 halfway.
    const float glideTo = n.frequencyEnd > 0 ? n.frequencyEnd : n.frequency;
    double phase = 0;
    float lowPass = 0;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      const double progress =
          count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
      // Exponential glide sounds even to the ear.
      const double freq = n.frequency * std::pow(glideTo / n.frequency, progress);
      // Phase is summed sample by sample, in cycles, so a changing frequency bends the wave
      // without jumps; only the fraction is kept.
      phase += freq / rate;
      phase -= std::floor(phase);
      float value = 0;
      switch (n.wave) {
        case Waveform::Sine:
          value = static_cast<float>(std::sin(kTau * phase));
          for (int k = 2; k <= n.overtones + 1; ++k) {
            // Harmonic k is added at 1/k² strength: two overtones add the 2nd at 1/4 and the 3rd
            // at 1/9.
            value += static_cast<float>(std::sin(kTau * phase * k)) / static_cast<float>(k * k);
          }
          break;
        case Waveform::Triangle:
          value = static_cast<float>(4 * std::abs(phase - 0.5) - 1);
          break;
        case Waveform::Square:
          value = phase < 0.5 ? 0.6f : -0.6f;
          break;
        case Waveform::Noise: {
          noise = noise * 1664525u + 1013904223u;
          // The top 24 bits, divided by 2^23, span 0 to just under 2, hence -1 to just under 1.
          const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
          // One-pole low-pass with the cutoff at `freq`.
          const float k = static_cast<float>(1 - std::exp(-kTau * freq / rate));
          lowPass += k * (white - lowPass);
          value = lowPass * 1.5f;
          break;
        }
      }
      float envelope = n.attack > 0 && t < n.attack ? static_cast<float>(t / n.attack) : 1.0f;
      // After the linear attack the level falls by a factor of e every 1/decay seconds.
      if (t >= n.attack && n.decay > 0)
        envelope *= static_cast<float>(std::exp(-(t - n.attack) * n.decay));
      const double left = static_cast<double>(count - i) / rate;
      // Fades the last 10 ms towards zero, so a note cut off mid-wave does not click.
      if (left < 0.01) envelope *= static_cast<float>(left / 0.01);
      mix[first + i] += value * envelope * n.gain;
    }
  }
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    // A soft limit keeps loud mixes from wrapping around.
    const float limited = std::tanh(mix[i]);
    out[i] = static_cast<int16_t>(std::lround(limited * 32767.0f));
  }
  return out;
}

}  // namespace

std::shared_ptr<AudioClip> SoundSynth::Render(std::string name, const std::vector<SynthNote>& notes,
                                              int sampleRate, unsigned seed) {
  const int rate = std::max(8000, sampleRate);
  float length = 0;
  for (const SynthNote& n : notes) length = std::max(length, n.start + std::max(0.0f, n.duration));
  // Rounded up so that the clip covers the end of the latest note.
  const size_t count = static_cast<size_t>(std::ceil(length * double(rate)));
  // Rendered when first played: the headless output only needs the length.
  return std::make_shared<AudioClip>(std::move(name), rate, count, [notes, rate, count, seed] {
    // The closure owns a copy of the notes, as it may run long after the caller's list is gone.
    return Mix(notes, double(rate), count, seed);
  });
}

}  // namespace engine
