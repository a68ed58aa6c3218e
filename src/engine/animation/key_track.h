#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/json.h"

namespace engine {

/// Up to three numbers keyed over a clip's phase, as a clip file gives them.
class KeyTrack {
 public:
  /// Reads one value of `width` numbers, or a list of keys that each have a phase before those.
  static KeyTrack Read(const JsonNode& node, int width);

  bool Empty() const { return keys_.empty(); }
  /// Scaled by `factors` and later by `delay`; what that pushes past the end comes round to the start.
  KeyTrack Echo(Vec3 factors, float delay) const;
  /// A smooth curve through one of the numbers that never overshoots a key. A `closed` one leads back to its start.
  Curve Smooth(int axis, bool closed) const;

 private:
  struct Key {
    float phase = 0;
    Vec3 value = kZero;
  };

  std::vector<Key> keys_;
};

}  // namespace engine
