/*
 * Corrects root motion a step at a time. Each step predicts where the clip would leave the figure
 * at the end of the window, measures the miss from the target and makes up a share of it, so later
 * steps work only on what is left.
 */
#include "engine/animation/target_match.h"

namespace engine {
namespace {

Vec3 PartAtEndOf(const ClipStretch& stretch, Bone bone, const Avatar& avatar) {
  PoseMixer mixer;
  stretch.clip->AddPoseTo(mixer, stretch.to, 1, stretch.mirrored);
  const Vec3 joint = mixer.Mean().Of(bone, avatar).position;
  // Lowers the ankle by its height at rest to get the sole.
  return IsFoot(bone) ? joint + kDown * avatar.joints[bone].y : joint;
}

}  // namespace

RootMotion TargetMatch::Steer(const RootMotion& motion, const ClipStretch& step, const Pose& figure,
                              const Avatar& avatar) const {
  if (step.to <= start) return motion;
  // The part of the remaining window that this step covers. With the end at 1, a step from 0.5 to
  // 0.6 takes 0.2 of the miss and the next one 0.25 of the rest, which spreads it evenly; the last
  // step takes all.
  const float share = IsOverAfter(step) ? 1 : InverseLerp(std::max(step.from, start), end, step.to);

  ClipStretch ahead = step;
  ahead.from = step.to;
  // Not before the step's own end, so that no motion is counted backwards.
  ahead.to = std::max(step.to, std::min(end, kLastPhase));
  const RootMotion rest = ahead.Motion();

  const float finalHeading = YawOf(figure.rotation * kForward) + motion.yaw + rest.yaw;
  const float yawMiss = AngleDifference(finalHeading, YawOf(target.rotation * kForward));
  const float yaw = motion.yaw + yawMiss * rotationWeight * share;

  // The travel still to come is turned by the corrected yaw, since the figure will walk it from
  // its new heading.
  Vec3 arrival = motion.travel + YawRotation(yaw) * rest.travel;
  if (part) arrival += YawRotation(yaw + rest.yaw) * PartAtEndOf(ahead, BoneOf(*part), avatar);
  // The miss is weighted along the world's axes, and only then turned back into the figure's
  // space, in which root motion is given.
  const Vec3 miss = (target.position - figure.position - figure.rotation * arrival) * positionWeight;
  return {motion.travel + glm::conjugate(figure.rotation) * miss * share, yaw};
}

}  // namespace engine
