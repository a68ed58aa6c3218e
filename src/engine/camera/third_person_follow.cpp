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
/// The camera prepares for where the target will be this much later, but for nothing farther than `kFarthestForesight`.
constexpr float kForesightSeconds = 0.45f;
constexpr float kFarthestForesight = 3;
constexpr float kNearestForesight = 0.1f;
/// A fall is looked down in steps this small, so that the edge of a floor cannot slip through between two of them.
constexpr float kFallStep = 0.5f;
constexpr float kPrepareTime = 0.12f;
constexpr float kLowRoofGap = 0.3f;

bool IsLevel(const Hit& surface) { return std::abs(surface.normal.y) >= kLevelNormalY; }

template <class T>
T Larger(T first, T second) {
  return glm::dot(first, first) >= glm::dot(second, second) ? first : second;
}

/// A correction that is needed takes hold at once, one that is foreseen grows quickly, and either fades slowly.
template <class T>
T Yield(T current, T needed, T foreseen, float deltaTime, float recoverTime) {
  const T goal = Larger(needed, foreseen);
  const float seconds = Larger(goal, current) == goal ? kPrepareTime : recoverTime;
  return Larger(needed, Lerp(current, goal, 1 - std::exp(-deltaTime / seconds)));
}

}  // namespace

void ThirdPersonFollow::Place(float deltaTime) {
  if (!target) return;
  const Vec3 foot = target->Position();
  if (!trailing_ || glm::distance(*trailing_, foot) > kTeleportDistance) {
    trailing_ = foot;
    trailVelocity_ = kZero;
    give_ = {};
  }
  const Vec3 lag = Trail(foot, deltaTime) - foot;
  boom_ = Fit(foot, lag, give_, Foresee(foot), deltaTime);
  Object().SetPose(boom_.lens);
}

ThirdPersonFollow::Give ThirdPersonFollow::Foresee(Vec3 foot) const {
  Give foreseen;
  const Vec3 way = MoveTowards(kZero, Flat(trailVelocity_) * kForesightSeconds, kFarthestForesight);
  if (glm::length(way) > kNearestForesight) Fit(foot + Normalized(way) * FreeLength(foot, way), kZero, foreseen, {}, 0);
  foreseen.shortening = std::max(foreseen.shortening, ForeseeFall(foot));
  if (!IsDucking()) return foreseen;

  // A camera that has followed its target under a roof stays down until it has come out too.
  const bool targetIsOut = !Physics().Cast(Shape::Point(foot), kUp, cameraDistance, {obstacles, Triggers::Ignore});
  const Give& kept = targetIsOut ? give_ : foreseen;
  return {.drop = kept.drop, .bend = kept.bend};
}

/// The most that the boom will be shortened on the way down, as by the edge of the floor that the target has left.
float ThirdPersonFollow::ForeseeFall(Vec3 foot) const {
  const float fall = std::min(-trailVelocity_.y * kForesightSeconds, kFarthestForesight);
  if (fall < kFallStep) return 0;

  const Vec3 start{foot.x, trailing_->y, foot.z};
  const int steps = static_cast<int>(FreeLength(start, kDown * fall) / kFallStep);
  const Vec3 boom = target->Forward() * -cameraDistance;
  float shortest = cameraDistance;
  for (int step = 1; step <= steps; ++step) {
    const Vec3 pivot = start + kUp * (pivotHeight - give_.drop - step * kFallStep);
    const std::optional<Hit> hit = Cast(pivot, boom);
    if (hit && !IsLevel(*hit)) shortest = std::min(shortest, hit->distance);
  }
  return cameraDistance - shortest;
}

/// Whether the boom is bent down, with something just above it.
bool ThirdPersonFollow::IsDucking() const {
  if (give_.bend.y > -kClearance) return false;
  const Shape above = Shape::Capsule(boom_.pivot, boom_.lens.position, radius).Moved(kUp * kLowRoofGap);
  return Physics().FirstOverlap(above, {obstacles, Triggers::Ignore}) != nullptr;
}

/// Brings `give` up to date for a target at `foot`, and places the boom accordingly.
ThirdPersonFollow::Boom ThirdPersonFollow::Fit(Vec3 foot, Vec3 lag, Give& give, const Give& foreseen,
                                               float deltaTime) const {
  const auto yield = [&]<class T>(T Give::*correction, T needed) {
    return give.*correction = Yield(give.*correction, needed, foreseen.*correction, deltaTime, recoverTime);
  };

  const float drop = yield(&Give::drop, pivotHeight - FreeLength(foot, kUp * pivotHeight));
  Vec3 pivot = foot + kUp * (pivotHeight - drop);
  pivot += Normalized(lag) * FreeLength(pivot, lag);

  Vec3 boom = target->Forward() * -cameraDistance;
  boom += yield(&Give::bend, BendNeeded(pivot, boom));
  const float length = glm::length(boom);
  const float shortening = yield(&Give::shortening, length - FreeLength(pivot, boom));
  return {pivot, {pivot + Normalized(boom) * std::max(length - shortening, 0.0f), LookRotation(-boom)}};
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
  if (!hit || !IsLevel(*hit)) return kZero;
  const Vec3 buried = boom - Normalized(boom) * hit->distance;
  // A ceiling counts as level: the slanted normal at its edge would bend the boom into the floor.
  const Vec3 normal = hit->normal.y < 0 ? kDown : hit->normal;
  return normal * -glm::dot(buried, normal);
}

std::optional<Hit> ThirdPersonFollow::Cast(Vec3 from, Vec3 way) const {
  return Physics().Cast(Shape::Sphere(from, radius), way, glm::length(way), {obstacles, Triggers::Ignore});
}

float ThirdPersonFollow::FreeLength(Vec3 from, Vec3 way) const {
  const std::optional<Hit> hit = Cast(from, way);
  return hit ? std::max(hit->distance - kClearance, 0.0f) : glm::length(way);
}

}  // namespace engine
