#include "engine/camera/third_person_follow.h"

#include "engine/core/damping.h"

namespace engine {
namespace {

/// Kept to an obstacle, so that the next cast does not start inside it.
constexpr float kClearance = 0.02f;
/// A target that is suddenly this far away was teleported, and the camera cuts to it.
constexpr float kTeleportDistance = 10;
/// Along each axis, so that the fastest run and the highest jump stay in the picture.
constexpr float kLongestLag = 1.2f;
/// Surfaces flatter than this are floors or ceilings, which the boom bends along.
constexpr float kLevelNormalY = 0.7f;

/// A correction takes hold at once, and fades slowly.
template <class T>
T Yield(T current, T needed, float recovery) {
  return glm::dot(needed, needed) >= glm::dot(current, current) ? needed : Lerp(current, needed, recovery);
}

}  // namespace

void ThirdPersonFollow::Place(float deltaTime) {
  if (!target) return;
  const Vec3 foot = target->Position();
  const bool cut = !trailing_ || glm::distance(*trailing_, foot) > kTeleportDistance;
  if (cut) {
    trailing_ = foot;
    trailVelocity_ = kZero;
  }
  const float recovery = cut ? 1 : 1 - std::exp(-deltaTime / recoverTime);

  drop_ = Yield(drop_, pivotHeight - FreeLength(foot, kUp * pivotHeight), recovery);
  const Vec3 lag = Trail(foot, deltaTime) - foot;
  Vec3 pivot = foot + kUp * (pivotHeight - drop_);
  pivot += Normalized(lag) * FreeLength(pivot, lag);

  Vec3 boom = target->Forward() * -cameraDistance;
  bend_ = Yield(bend_, BendNeeded(pivot, boom), recovery);
  boom += bend_;
  const float length = glm::length(boom);
  shortening_ = Yield(shortening_, length - FreeLength(pivot, boom), recovery);

  Object().SetPose({pivot + Normalized(boom) * std::max(length - shortening_, 0.0f), LookRotation(-boom)});
}

Vec3 ThirdPersonFollow::Trail(Vec3 goal, float deltaTime) {
  Vec3& position = *trailing_;
  for (int axis = 0; axis < 3; ++axis) {
    const float seconds = kUp[axis] != 0 ? riseTime : followTime;
    position[axis] = SmoothDamp(position[axis], goal[axis], trailVelocity_[axis], seconds, deltaTime);
  }
  position = glm::clamp(position, goal - kLongestLag, goal + kLongestLag);
  return position;
}

/// What to add to the boom so that its end slides along the floor or ceiling that it would go through.
Vec3 ThirdPersonFollow::BendNeeded(Vec3 pivot, Vec3 boom) const {
  const std::optional<Hit> hit = Cast(pivot, boom);
  if (!hit || std::abs(hit->normal.y) < kLevelNormalY) return kZero;
  const Vec3 buried = boom - Normalized(boom) * hit->distance;
  return hit->normal * -glm::dot(buried, hit->normal);
}

std::optional<Hit> ThirdPersonFollow::Cast(Vec3 from, Vec3 way) const {
  return Physics().Cast(Shape::Sphere(from, radius), way, glm::length(way), {obstacles, Triggers::Ignore});
}

float ThirdPersonFollow::FreeLength(Vec3 from, Vec3 way) const {
  const std::optional<Hit> hit = Cast(from, way);
  return hit ? std::max(hit->distance - kClearance, 0.0f) : glm::length(way);
}

}  // namespace engine
