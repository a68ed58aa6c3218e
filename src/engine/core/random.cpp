/*
 * Draws each number from one 64-bit state, so results depend on the seed and the order of calls.
 */
#include "engine/core/random.h"

namespace engine {

int RandomNumbers::Int(int min, int end) {
  if (end <= min) return min;
  // The span is taken in 64 bits because `end - min` can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(Index(int64_t{end} - min)));
}

float RandomNumbers::Float(float min, float max) {
  constexpr uint64_t kLargest = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() & kLargest) / kLargest);
}

Vec3 RandomNumbers::InUnitBall() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    // Corner points are redrawn, so the number of draws varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

// SplitMix64.
uint64_t RandomNumbers::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

}  // namespace engine
