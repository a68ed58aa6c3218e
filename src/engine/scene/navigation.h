#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Where characters can walk, as a list of boxes; reach it through `Shared<WalkableAreas>()`.
struct WalkableAreas {
  std::vector<Bounds> areas;

  /// The walkable point nearest to `position`, if one lies within `radius`.
  std::optional<Vec3> NearestPoint(Vec3 position, float radius) const {
    std::optional<Vec3> nearest;
    for (const Bounds& area : areas) {
      const Vec3 point = glm::clamp(position, area.min, area.max);
      if (const float distance = glm::distance(point, position); distance <= radius) {
        radius = distance;
        nearest = point;
      }
    }
    return nearest;
  }
};

}  // namespace engine
