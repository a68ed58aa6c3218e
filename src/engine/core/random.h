#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seeded stream of numbers that is the same on every machine.
class RandomNumbers {
 public:
  explicit RandomNumbers(uint64_t seed) : state_(seed) {}

  /// From `min` up to, but not including, `end`; `min` when the range is empty.
  int Int(int min, int end);
  /// An index into `count` things.
  size_t Index(size_t count) { return count == 0 ? 0 : Next() % count; }
  /// Both ends included.
  float Float(float min = 0, float max = 1);
  Vec3 InUnitBall();

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The engine's stream, which all game rules draw from.
RandomNumbers& Random();

}  // namespace engine
