#pragma once

#include <cmath>

namespace character {

// Approaches that were tuned as a share of the way in each frame at 60 frames a second, made to keep their pace at
// every frame rate. Both give exactly the tuned share in a frame of 1/60 s.
inline constexpr float kTunedFrameRate = 60;

/// The share of the way that a pose or a value which is eased by `shareAt60` in each frame at 60 frames a second
/// covers in a frame of `deltaTime` seconds, so that it follows one course in time at every frame rate.
inline float ShareOfFrame(float shareAt60, float deltaTime) {
  const float frames = deltaTime * kTunedFrameRate;
  return static_cast<float>(1 - std::pow(1 - static_cast<double>(shareAt60), static_cast<double>(frames)));
}

/// The share of the way to its target that a speed which the body then travels at for the frame covers, for a speed
/// that eases by `rate` times the frame time at 60 frames a second. The speed lags behind its target by a time
/// constant of (1 - rate / 60) / rate seconds (an implicit step of the lag), so that the ground gained or lost while it
/// eases is that time constant times the change of speed at every frame rate.
inline float ShareOfSpeedChange(float rate, float deltaTime) {
  if (deltaTime <= 0) return 0;
  const float share = deltaTime * rate;  // What it is at 60 frames a second, where the lag works out exactly so.
  const double shareAt60 = static_cast<double>(share) / (deltaTime * kTunedFrameRate);
  if (shareAt60 >= 1) return 1;
  return static_cast<float>(share / ((1 - shareAt60) + share));
}

/// That time constant in seconds, for a positive `rate`: a body whose speed eases so still covers its speed times this
/// once its steering lets go.
inline float SpeedLag(float rate) { return rate >= kTunedFrameRate ? 0 : (1 - rate / kTunedFrameRate) / rate; }

}  // namespace character
