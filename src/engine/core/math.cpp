/*
 * Implements the scalar, vector, rotation and box helpers. Directions pass through `Normalized`,
 * which gives zero for very short input, and callers test for that zero.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vector{0};
}

// `kUp` serves unless the input is within about 26 degrees of vertical, where the cross product
// would shrink towards zero.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

// For -30 in 360 the floor is -1, giving 330. Rounding can make a tiny negative value come out as
// `length` itself.
float Wrap(float value, float length) { return std::clamp(value - std::floor(value / length) * length, 0.0f, length); }

float AngleDifference(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20. Exactly 180 stays positive.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return vector - unit * glm::dot(vector, unit);
}

float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

// A quaternion and its negative are the same rotation, hence the absolute value. The limit keeps
// rounding from giving `acos` more than 1.
float AngleBetween(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Quat RotationAbout(Vec3 axis, float degrees) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

Quat EulerRotation(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  Vec3 angles{std::asin(std::clamp(-forward.y, -1.0f, 1.0f)), 0, 0};
  if (std::abs(forward.y) < 0.99999f) {
    angles.y = std::atan2(forward.x, forward.z);
    angles.z = std::atan2(right.y, (rotation * kUp).y);
  } else {
    angles.y = std::atan2(-right.z, right.x);  // Straight up or down, yaw and roll are one turn.
  }
  angles = glm::degrees(angles);
  return {Wrap(angles.x, 360), Wrap(angles.y, 360), Wrap(angles.z, 360)};
}

float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so any sideways axis will do.
  if (x == kZero) x = AnyPerpendicular(z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // Opposite directions leave almost no cross product to serve as an axis, so half a turn about
  // any perpendicular is used.
  if (cosine < -0.99999f) return RotationAbout(AnyPerpendicular(a), 180);
  // This is the half-angle quaternion before scaling. A zero input gives cosine 0 and no cross
  // product, hence no rotation.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Nlerp(Quat from, Quat to, float t) {
  const float weight = Clamp01(t);
  // A negative dot product means the long way round, so the target's sign is flipped.
  return glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
}

bool Bounds::Overlaps(const Bounds& other) const {
  // Boxes that only touch count as overlapping. `Contains` needs this, as it passes a box of no
  // size.
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
         min.z <= other.max.z && other.min.z <= max.z;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 size = Size();
  // Absolute columns add up each edge's reach: a unit box turned 45 degrees about z becomes about
  // 1.41 wide.
  return Around(
      Vec3(matrix * Vec4(Centre(), 1)),
      glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace engine
