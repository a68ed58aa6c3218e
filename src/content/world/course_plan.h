#pragma once

#include <vector>

#include "catalog/brainrot_rarity.h"
#include "engine/core/json.h"

namespace content {

/// A shelter is a trench across the course: a ramp down, a floor, a ramp up.
namespace trench {
inline constexpr float kDepth = 2.4f;
inline constexpr float kFloor = 8;  ///< Long enough for the fastest runner to stop on.
inline constexpr float kRamp = 4;
inline constexpr float kHalfLength = kFloor / 2 + kRamp;
}  // namespace trench

/// The course as assets/map.json lays it out. It runs towards negative z, so `from` is always greater than `to`.
struct CoursePlan {
  struct Span {
    float from = 0;
    float to = 0;

    float Length() const { return from - to; }
    float Middle() const { return (from + to) / 2; }
  };

  struct Zone {
    catalog::BrainrotRarity rarity{};
    Span span;
    engine::Vec2 interval{0};  ///< The shortest and longest time between two spawns.
  };

  /// A wall across the course. Nothing spawns between it and the next shelter.
  struct Breakwater {
    float z = 0;
    int jumpLevel = 1;  ///< The lowest that gets over it.
  };

  explicit CoursePlan(const engine::JsonNode& map);

  /// The last zone for anything beyond it.
  const Zone& ZoneAt(float z) const;
  /// The level ground that follows a shelter.
  Span GroundAfter(size_t shelter) const;

  float halfWidth;
  float spawnHalfWidth;
  float end;
  std::vector<float> shelters;  ///< The z of each one's middle. The first lies against the plaza.
  std::vector<engine::Vec3> climbables;
  std::vector<Breakwater> breakwaters;
  std::vector<Zone> zones;
};

/// Reads [shortest, longest], in seconds.
engine::Vec2 ReadInterval(const engine::JsonNode& node);

}  // namespace content
