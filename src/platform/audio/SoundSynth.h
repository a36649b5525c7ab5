#pragma once
// Sound effects made at start-up from oscillators and envelopes, so the game ships no
// recordings: tones, chimes (a tone with its overtones), and whooshes (noise through a
// sweeping low-pass filter).
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Triangle, Square, Noise };

struct SynthNote {
  float start = 0;         // seconds into the clip
  float duration = 0.2f;   // seconds, envelope included
  float frequency = 440;   // Hz at the start (for noise: the filter's cutoff)
  float frequencyEnd = 0;  // Hz at the end; 0: no glide
  Waveform wave = Waveform::Sine;
  float gain = 0.5f;      // peak, 0..1
  float attack = 0.005f;  // seconds to the peak
  float decay = 8;        // exponential fall after the peak, per second; 0: none
  int overtones = 0;      // extra partials at 2x, 3x, ... with falling gains (chimes)
};

namespace SoundSynth {
/// Renders the notes, mixed, into one clip. Each note fades out over its last 10 ms, so no
/// clip clicks at its end; the mix is limited to the 16-bit range.
std::shared_ptr<AudioClip> Render(std::string name, const std::vector<SynthNote>& notes,
                                  int sampleRate = 22050, unsigned seed = 1);
}  // namespace SoundSynth

}  // namespace engine
