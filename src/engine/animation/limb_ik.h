#pragma once

#include "engine/animation/figure_pose.h"

namespace engine {

/// The end of a limb that inverse kinematics can place.
enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline constexpr std::array kAllIkGoals = {IkGoal::LeftFoot, IkGoal::RightFoot, IkGoal::LeftHand, IkGoal::RightHand};

constexpr Bone BoneOf(IkGoal goal) {
  constexpr std::array kEnds = {Bone::FootL, Bone::FootR, Bone::HandL, Bone::HandR};
  return kEnds[static_cast<int>(goal)];
}

/// Bends the knee or elbow and swings the limb until `end`, a hand or foot, is at `target` in the figure's space.
/// A target out of reach is pointed at.
void Reach(FigurePose& pose, const Avatar& avatar, Bone end, Vec3 target);

/// Gives a bone below the hips that rotation in the figure's space.
void Orient(FigurePose& pose, const Avatar& avatar, Bone bone, Quat rotation);

}  // namespace engine
