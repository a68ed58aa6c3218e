#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kPhysicsStep = 0.02f;      ///< Seconds of game time.
inline constexpr float kLongestFrame = 1.0f / 3;  ///< Seconds; a longer frame counts as this.

/// The engine's clocks, in seconds. Game time is real time multiplied by `scale`.
struct Clocks {
  float scale = 1;
  float delta = 0;          ///< Game time of this frame; `kPhysicsStep` during a physics step.
  float realDelta = 0;      ///< Real time of this frame, at most `kLongestFrame`.
  float measuredDelta = 0;  ///< Real time of this frame as the clock measured it, without the cap: for meters.
  float unstepped = 0;      ///< Game time that the physics steps have not yet covered.
  double now = 0;           ///< Game time since the start.
  double realNow = 0;
  int64_t frame = 0;
};

Clocks& Time();

/// Whether time gathered frame by frame has reached `length` seconds. Frame times come as floats, whose rounding can
/// leave the sum of whole frames short of the length by parts in ten million: gathered in double precision, a sum
/// within a millionth of the length counts as there, which is far less than any frame.
constexpr bool HasReached(double gathered, double length) {
  constexpr double kRounding = 1e-6;
  return gathered >= length - kRounding * length;
}

}  // namespace engine
