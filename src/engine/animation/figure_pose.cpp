/*
 * Places bones by following their parents up to the hips, mirrors poses, and averages them by
 * weight.
 */
#include "engine/animation/figure_pose.h"

namespace engine {

Pose FigurePose::Of(Bone bone, const Avatar& avatar) const {
  const Pose local = Local(bone, avatar);
  if (bone == Bone::Hips) return local;
  const Pose parent = Of(ParentOf(bone), avatar);
  return {parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

FigurePose FigurePose::Mirrored() const {
  FigurePose mirrored;
  for (const Bone bone : kAllBones) {
    const Quat turn = turns[TwinOf(bone)];
    // A reflection along x keeps the turn about x and reverses those about y and z.
    mirrored.turns[bone] = Quat(turn.w, turn.x, -turn.y, -turn.z);
  }
  mirrored.shift = {-shift.x, shift.y, shift.z};
  return mirrored;
}

// The weight must not be negative: copysign drops its sign for the turns, while the shift would
// keep it.
void PoseMixer::Add(const FigurePose& pose, float weight) {
  for (const Bone bone : kAllBones) {
    // A rotation and its negative are the same; take the one on the side of the sum.
    sum_.turns[bone] += pose.turns[bone] * std::copysign(weight, glm::dot(sum_.turns[bone], pose.turns[bone]));
  }
  sum_.shift += pose.shift * weight;
  totalWeight_ += weight;
}

FigurePose PoseMixer::Mean() const {
  FigurePose mean;
  // Without any weight there is nothing to normalize or divide by, so the default pose is
  // returned.
  if (totalWeight_ <= 0) return mean;
  for (const Bone bone : kAllBones) mean.turns[bone] = glm::normalize(sum_.turns[bone]);
  mean.shift = sum_.shift / totalWeight_;
  return mean;
}

}  // namespace engine
