#pragma once
// A float curve through keys, straight between neighbouring keys and flat beyond the first
// and the last (a camera distance against the chain's length). No keys: 0.
#include <vector>

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  /// Keys in any order; they are sorted by time.
  explicit Curve(std::vector<Key> keys);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
};
