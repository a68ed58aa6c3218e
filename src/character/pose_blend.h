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

/// Slides a body evenly from one pose into another.
class PoseBlend {
 public:
  void Start(const engine::Pose& from, const engine::Pose& to, float seconds) {
    start_ = from;
    target_ = to;
    step_ = 1 / seconds;
    weight_ = 0;
  }

  bool Done() const { return weight_ == 1; }

  /// The pose for this frame.
  engine::Pose Advance() {
    weight_ = engine::MoveTowards(weight_, 1, step_ * engine::Time().delta);
    if (engine::Approximately(weight_, 1)) weight_ = 1;
    return {engine::Lerp(start_.position, target_.position, weight_),
            engine::Nlerp(start_.rotation, target_.rotation, weight_)};
  }

 private:
  engine::Pose start_;
  engine::Pose target_;
  float step_ = 0;
  float weight_ = 1;
};

}  // namespace character
