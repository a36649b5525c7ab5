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
  };
  static void Play(const std::string& name, float volume = 1.0f);
  static const std::vector<Played>& History();
  static void ClearHistory();
};
