#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace character {

/// The point at `t` on the quadratic curve from `start` to `end` that bows towards `control`.
inline engine::Vec3 QuadraticBezier(engine::Vec3 start, engine::Vec3 end, engine::Vec3 control, float t) {
  return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end;
}

/// `point` at another height.
constexpr engine::Vec3 AtHeight(engine::Vec3 point, float height) { return {point.x, height, point.z}; }

inline double SecondsSince(double gameTime) { return engine::Time().now - gameTime; }

inline engine::Pose BlendPoses(const engine::Pose& from, const engine::Pose& to, float weight) {
  return {engine::Lerp(from.position, to.position, weight), engine::Nlerp(from.rotation, to.rotation, weight)};
}

/// Raises `weight` by `step` a second until it is exactly 1, and returns the pose that far from `from` to `to`.
inline engine::Pose AdvanceBlend(const engine::Pose& from, const engine::Pose& to, float& weight, float step) {
  weight = engine::MoveTowards(weight, 1, step * engine::Time().delta);
  if (engine::Approximately(weight, 1)) weight = 1;
  return BlendPoses(from, to, weight);
}

}  // namespace character
