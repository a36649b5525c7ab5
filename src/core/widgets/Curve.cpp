/*
 * Sorts its keys once, then finds the neighbouring pair by binary search and interpolates.
 */
#include "core/widgets/Curve.h"

#include <algorithm>
#include <cmath>

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (!(time > _keys.front().time)) return _keys.front().value;  // NaN reads the first key
  if (time >= _keys.back().time) return _keys.back().value;
  // The time now lies strictly inside the key range, so both this key and the one before it exist.
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  // Between keys (12, 15.5) and (35, 18), time 23.5 is halfway and gives 16.75.
  return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}
