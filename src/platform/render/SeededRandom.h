#pragma once
// A small generator owned by one effect or texture maker, so drawing sparkles or particles
// never shifts the game's own random stream (engine::Random). Same seed, same numbers, on
// every compiler and standard library.
#include <cstdint>

namespace engine {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed = 1) : _state(seed) {}

  void Seed(uint64_t seed) { _state = seed; }
  /// SplitMix64 step.
  uint64_t NextBits() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Real number in [0, 1].
  float Value() {
    return static_cast<float>(double(NextBits() >> 11) * (1.0 / 9007199254740991.0));
  }
  /// Real number in [lo, hi].
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

 private:
  uint64_t _state;
};

}  // namespace engine
