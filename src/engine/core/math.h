#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// `t` is limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, limited to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for rounding.
bool Approximately(float a, float b);
/// `value` wrapped into 0..length.
float Wrap(float value, float length);
/// The shortest signed turn between two angles.
float AngleDifference(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The vector without its height.
constexpr Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

Quat RotationAbout(Vec3 axis, float degrees);
/// A positive yaw turns forward to the right.
Quat YawRotation(float degrees);
/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat EulerRotation(Vec3 degrees);
/// The inverse of `EulerRotation`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
/// The heading of a direction, in -180..180.
float YawOf(Vec3 direction);
/// Turns +z onto `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction onto another.
Quat RotationBetween(Vec3 from, Vec3 to);
/// Both take the short way and limit `t` to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat Nlerp(Quat from, Quat to, float t);

/// A place and a facing.
struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

/// A box along the axes.
struct Bounds {
  Vec3 min = kZero;
  Vec3 max = kZero;

  static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Bounds Merged(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Contains(Vec3 point) const { return Overlaps({point, point}); }
  bool Overlaps(const Bounds& other) const;
  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle. On the screen the origin is the bottom left corner and y points up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Centre() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
