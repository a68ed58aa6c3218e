/*
 * Builds capsules, moves shapes and finds their bounds along the world's axes.
 */
#include "engine/physics/shape.h"

namespace engine {

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
  Shape capsule = Sphere((from + to) * 0.5f, radius);
  const float length = glm::distance(from, to);
  if (length == 0.0f) return capsule;

  const Vec3 axis = (to - from) / length;
  // A capsule looks the same upside down, so the axis is turned to point up and the rotation away
  // from `kUp` stays within 90 degrees.
  capsule.rotation = Quat(kUp, axis.y < 0.0f ? -axis : axis);
  capsule.halfSize.y = length * 0.5f;
  return capsule;
}

Shape Shape::Moved(Vec3 offset) const {
  Shape moved = *this;
  moved.centre += offset;
  return moved;
}

Vec3 Shape::Reach() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

}  // namespace engine
