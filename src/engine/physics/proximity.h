#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace engine {

/// Where one shape meets another.
struct Contact {
  Vec3 point{0.0f};       ///< On the surface of the shape that was met.
  Vec3 normal{0.0f};      ///< Out of the shape that was met.
  float distance = 0.0f;  ///< How far the other shape travelled, or how deep it lies.
};

bool Overlap(const Shape& first, const Shape& second);

/// The first contact of `mover` with `target` on its way along the unit vector `direction`.
/// The distance is 0 exactly when the two overlap from the start.
std::optional<Contact> Sweep(const Shape& mover, Vec3 direction, float distance, const Shape& target);

/// Whether the shapes overlap anywhere on the way of the first along `motion`.
bool OverlapAlong(const Shape& first, Vec3 motion, const Shape& second);

/// The shortest way out of `target` for `intruder`, if they overlap.
std::optional<Contact> Penetration(const Shape& intruder, const Shape& target);

}  // namespace engine
