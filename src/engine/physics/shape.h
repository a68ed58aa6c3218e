#pragma once

#include "engine/core/math.h"

namespace engine {

/// A convex volume in world space: a core, grown by `radius`. The core of a capsule is a line along its own y axis,
/// that of a sphere a point. A ramp is the lower half of a box, rising towards its own +z.
struct Shape {
  enum class Kind { Capsule, Box, Ramp };

  Kind kind = Kind::Capsule;
  Vec3 centre = kZero;
  Quat rotation = kNoRotation;
  Vec3 halfSize = kZero;  ///< Of the core.
  float radius = 0.0f;

  /// Casting a point is casting a ray.
  static Shape Point(Vec3 position) { return Sphere(position, 0.0f); }
  static Shape Sphere(Vec3 centre, float radius) { return {.centre = centre, .radius = radius}; }
  /// `from` and `to` are the centres of the two end spheres.
  static Shape Capsule(Vec3 from, Vec3 to, float radius);

  Shape Moved(Vec3 offset) const;
  /// Half the size of the smallest box along the world's axes that holds the shape.
  Vec3 Reach() const;

  bool operator==(const Shape&) const = default;
};

}  // namespace engine
