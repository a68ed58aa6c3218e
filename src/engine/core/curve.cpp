/*
 * Evaluates a curve as a cubic Hermite piece between the two keys around the given time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = *(next - 1);
  const Key& to = *next;
  // Above zero, because `from` is not after `time` and `to` is.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // Slopes are per unit of time, so `span` scales them to the piece.
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slope) +
         t * t * ((1 + 2 * rest) * to.value - rest * span * to.slope);
}

}  // namespace engine
