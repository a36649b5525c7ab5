/*
 * Draws every number from one shared 64-bit Mersenne Twister, seeded with 1 until Seed is called,
 * so results depend on the order of all calls.
 */
#include "platform/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(1);
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Our own mapping (not std distributions) so every standard library draws the same.
  uint64_t span = static_cast<uint64_t>(int64_t(maxExclusive) - minInclusive);
  // Draws at or above the largest multiple of `span` are redone, as they would favour low results.
  // For a span of 10, UINT64_MAX ends in 5, so the top six values are rejected.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = 0;
  do {
    draw = Engine()();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + int64_t(draw % span));
}

float Random::Value() {
  // The top 53 bits divided by 2^53 - 1, so both 0 and 1 can come up.
  return static_cast<float>(static_cast<double>(Engine()() >> 11) * (1.0 / 9007199254740991.0));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
