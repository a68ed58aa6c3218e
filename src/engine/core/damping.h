#pragma once

#include "engine/core/math.h"

namespace engine {

/// One step of a critically damped spring that gets near `target` in about `smoothTime` seconds and never overshoots.
/// The caller keeps `velocity` between steps.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const T offset = current - target;
  const T drift = (velocity + offset * stiffness) * deltaTime;
  const T newOffset = (offset + drift) * decay;
  if (glm::dot(offset, newOffset) < 0) {
    velocity = T{0};
    return target;
  }
  velocity = (velocity - drift * stiffness) * decay;
  return target + newOffset;
}

/// The same for an angle in degrees, the short way round.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return SmoothDamp(current, current + AngleDifference(current, target), velocity, smoothTime, deltaTime);
}

}  // namespace engine
