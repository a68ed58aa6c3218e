#pragma once

#include "engine/animation/skeleton.h"

namespace engine {

/// The attitude of a whole figure. The default is the pose at rest.
struct FigurePose {
  PerBone<Quat> turns;  ///< Each relative to the bone's parent.
  Vec3 shift = kZero;   ///< Of the hips, from their place at rest.

  FigurePose() { turns.fill(kNoRotation); }

  Pose Local(Bone bone, const Avatar& avatar) const {
    return {bone == Bone::Hips ? avatar.Offset(bone) + shift : avatar.Offset(bone), turns[bone]};
  }
  /// In the figure's space.
  Pose Of(Bone bone, const Avatar& avatar) const;
  /// With left and right swapped.
  FigurePose Mirrored() const;
};

/// The weighted mean of any number of poses.
class PoseMixer {
 public:
  PoseMixer() { sum_.turns.fill(Quat(0, 0, 0, 0)); }

  void Add(const FigurePose& pose, float weight);
  float TotalWeight() const { return totalWeight_; }
  /// The pose at rest when nothing was added.
  FigurePose Mean() const;

 private:
  FigurePose sum_;
  float totalWeight_ = 0;
};

}  // namespace engine
