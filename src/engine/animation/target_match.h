#pragma once

#include "engine/animation/layer_player.h"
#include "engine/animation/limb_ik.h"

namespace engine {

/// Bends the root motion of a state so that a part of the figure arrives at a place in the world.
struct TargetMatch {
  Pose target;
  std::optional<IkGoal> part;  ///< A wrist, or the sole under an ankle; none for the figure's origin.
  Vec3 positionWeight = kOne;  ///< For each axis of the world.
  float rotationWeight = 0;    ///< Only the heading is matched.
  float start = 0;             ///< The phases over which the correction is spread.
  float end = 1;

  /// What to play instead of `motion`, the root motion of this `step` for a figure that stands at `figure`.
  RootMotion Steer(const RootMotion& motion, const ClipStretch& step, const Pose& figure, const Avatar& avatar) const;
  bool IsOverAfter(const ClipStretch& step) const { return step.to >= std::min(end, kLastPhase); }
};

}  // namespace engine
