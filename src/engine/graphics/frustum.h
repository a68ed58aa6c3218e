#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The part of the world that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection = Mat4{1}) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// May be true of a box just outside a corner.
  bool Touches(const Bounds& bounds) const {
    const Vec4 centre{bounds.Centre(), 1};
    const Vec3 half = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
      return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace engine
