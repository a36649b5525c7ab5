#pragma once
// The engine's seeded generator. Game logic draws random numbers only from here.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Real number in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// Real number in [0, 1].
  static float Value();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace engine
