#pragma once

#include <vector>

namespace engine {

/// A number over time: cubic pieces between keys, level before the first key and after the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };
  std::vector<Key> keys;  ///< In order of time.

  /// From (0, 0) to (1, 1).
  static Curve Linear() { return {{{0, 0, 1}, {1, 1, 1}}}; }
  static Curve EaseInOut() { return {{{0, 0, 0}, {1, 1, 0}}}; }

  /// 0 when there are no keys.
  float Evaluate(float time) const;
};

}  // namespace engine
