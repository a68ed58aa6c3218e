#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kPhysicsStep = 0.02f;  ///< Seconds of game time.
inline constexpr float kLongestFrame = 0.1f;  ///< Seconds; a longer frame counts as this.

/// The engine's clocks, in seconds. Game time is real time multiplied by `scale`.
struct Clocks {
  float scale = 1;
  float delta = 0;      ///< Game time of this frame; `kPhysicsStep` during a physics step.
  float realDelta = 0;  ///< Real time of this frame.
  float unstepped = 0;  ///< Game time that the physics steps have not yet covered.
  double now = 0;       ///< Game time since the start.
  double realNow = 0;
  int64_t frame = 0;
};

Clocks& Time();

}  // namespace engine
