#include "core/widgets/SoundBank.h"

#include "platform/audio/SoundSynth.h"

using engine::SynthNote;
using engine::Waveform;
using engine::SoundSynth::Render;

namespace {

// A bright pop: a sine that jumps up an octave, with a touch of its overtones.
std::shared_ptr<engine::AudioClip> CandleClip() {
  return Render("Candle", {{0, 0.14f, 620, 1240, Waveform::Sine, 0.55f, 0.003f, 18, 2}});
}

// Thick bubbling wax: low filtered noise with slow bubbles; loops while the chain is in.
std::shared_ptr<engine::AudioClip> PoolClip() {
  std::vector<SynthNote> notes{{0, 1.2f, 420, 0, Waveform::Noise, 0.35f, 0.05f, 0}};
  for (int i = 0; i < 6; ++i) {
    const float at = 0.08f + 0.19f * static_cast<float>(i);
    notes.push_back({at, 0.09f, 180.0f + 40.0f * static_cast<float>(i % 3), 320, Waveform::Sine,
                     0.25f, 0.004f, 30});
  }
  return Render("Pool", notes, 22050, 7);
}

// Sparkles: a quick run of high chimes.
std::shared_ptr<engine::AudioClip> GlitterClip() {
  std::vector<SynthNote> notes;
  const float pitches[] = {2093, 2637, 3136, 2794, 3520};
  for (int i = 0; i < 5; ++i) {
    notes.push_back({0.045f * static_cast<float>(i), 0.25f, pitches[i], 0, Waveform::Sine, 0.22f,
                     0.002f, 14, 2});
  }
  return Render("Glitter", notes);
}

// A mould pressing: a soft low thunk.
std::shared_ptr<engine::AudioClip> MoldClip() {
  return Render("Mold", {{0, 0.18f, 240, 130, Waveform::Triangle, 0.7f, 0.002f, 16},
                         {0, 0.05f, 900, 0, Waveform::Noise, 0.3f, 0.001f, 40}});
}

// Wrapping paper, then a tap on the box.
std::shared_ptr<engine::AudioClip> PackageClip() {
  return Render("Package",
                {{0, 0.16f, 2600, 1400, Waveform::Noise, 0.4f, 0.01f, 10},
                 {0.12f, 0.12f, 520, 0, Waveform::Triangle, 0.5f, 0.002f, 22}},
                22050, 3);
}

// A turn: air rushing past, rising and falling.
std::shared_ptr<engine::AudioClip> RotateClip() {
  return Render("Rotate",
                {{0, 0.16f, 300, 2400, Waveform::Noise, 0.45f, 0.1f, 0},
                 {0.16f, 0.14f, 2400, 400, Waveform::Noise, 0.45f, 0.001f, 6}},
                22050, 5);
}

// The till: two bell strikes over a coin rattle.
std::shared_ptr<engine::AudioClip> SellClip() {
  return Render("Sell",
                {{0, 0.08f, 5000, 0, Waveform::Noise, 0.25f, 0.001f, 30},
                 {0.02f, 0.6f, 1319, 0, Waveform::Sine, 0.45f, 0.002f, 6, 3},
                 {0.14f, 0.7f, 1760, 0, Waveform::Sine, 0.45f, 0.002f, 5, 3}},
                22050, 9);
}

// Level complete: a rising major arpeggio landing on a held chord.
std::shared_ptr<engine::AudioClip> WinClip() {
  std::vector<SynthNote> notes;
  const float arpeggio[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (int i = 0; i < 4; ++i) {
    notes.push_back({0.11f * static_cast<float>(i), 0.35f, arpeggio[i], 0, Waveform::Triangle, 0.4f,
                     0.004f, 5, 0});
  }
  for (float f : {523.25f, 659.25f, 783.99f}) {
    notes.push_back({0.44f, 0.8f, f, 0, Waveform::Sine, 0.25f, 0.01f, 3, 2});
  }
  return Render("Win", notes);
}

}  // namespace

std::vector<SoundManager::Sound> SoundBank::GameSounds() {
  static const std::vector<SoundManager::Sound> sounds = [] {
    std::vector<SoundManager::Sound> s;
    s.push_back({"Candle", CandleClip(), false, 0.8f, 1, false});
    s.push_back({"Pool", PoolClip(), true, 0.6f, 1, true});
    s.push_back({"Glitter", GlitterClip(), true, 0.7f, 1, false});
    s.push_back({"Mold", MoldClip(), false, 0.8f, 1, false});
    s.push_back({"Package", PackageClip(), false, 0.8f, 1, false});
    s.push_back({"Rotate", RotateClip(), false, 0.6f, 1, false});
    s.push_back({"Sell", SellClip(), false, 0.9f, 1, false});
    s.push_back({"Win", WinClip(), false, 1.0f, 1, false});
    return s;
  }();
  return sounds;
}
