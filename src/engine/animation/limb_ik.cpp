/*
 * Places the end of a two-bone limb. Reach first bends the middle joint until the end is as far
 * from the top joint as the target, then turns the upper bone to bring it into line. The order
 * matters, because the swing is measured from where the bent limb ends.
 */
#include "engine/animation/limb_ik.h"

namespace engine {
namespace {

constexpr float kSharpestBend = 160;

/// How far from straight a joint between two bones must be for their ends to be `span` apart.
float BendFor(float span, float upper, float lower) {
  // The law of cosines, for the angle away from straight. Two bones of length 1 with a span of 1
  // give -0.5, a bend of 120 degrees; a span beyond their sum is clamped to 1, a straight limb.
  const float cosine = (span * span - upper * upper - lower * lower) / (2 * upper * lower);
  return std::min(glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))), kSharpestBend);
}

}  // namespace

void Reach(FigurePose& pose, const Avatar& avatar, Bone end, Vec3 target) {
  const Bone lower = ParentOf(end);
  const Bone upper = ParentOf(lower);
  const Pose top = pose.Of(upper, avatar);
  const Vec3 wanted = target - top.position;
  // A target on the top joint itself gives no direction to swing towards.
  if (Normalized(wanted) == kZero) return;

  const float bend = BendFor(glm::length(wanted), glm::length(avatar.Offset(lower)), glm::length(avatar.Offset(end)));
  pose.turns[lower] = RotationAbout(kRight, IsFoot(end) ? bend : -bend);

  const Vec3 reached = pose.Of(end, avatar).position - top.position;
  Orient(pose, avatar, upper, RotationBetween(reached, wanted) * top.rotation);
}

void Orient(FigurePose& pose, const Avatar& avatar, Bone bone, Quat rotation) {
  // Takes the parent's rotation out again, so the parents must have their final turns before this
  // is called.
  pose.turns[bone] = glm::normalize(glm::conjugate(pose.Of(ParentOf(bone), avatar).rotation) * rotation);
}

}  // namespace engine
