#pragma once
// The game's named sounds ("Win", "Sell", "Candle", ...). Until the audio backend exists
// each request is recorded, so the flow can be checked headless.
#include <string>
#include <vector>

class SoundManager {
 public:
  struct Played {
    std::string name;
    float volume;
    float pitch;  // 1: the sound's own pitch
    bool stopped;  // a stop request, not a play
  };
  static void Play(const std::string& name, float volume = 1.0f);
  /// Plays `name` at `pitch`; a pitch within 0.01 of 1 is the sound's own.
  static void PlayAtPitch(const std::string& name, float pitch);
  /// Stops `name` (a looping station sound), also while sound is switched off.
  static void Stop(const std::string& name);
  static const std::vector<Played>& History();
  static void ClearHistory();
};
