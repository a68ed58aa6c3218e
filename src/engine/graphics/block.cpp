/*
 * Computes axis-aligned boxes that enclose a turned block or a swaying sheet.
 */
#include "engine/graphics/block.h"

namespace engine {

Bounds BoundsOf(const Block& block) {
  const Bounds turned = Bounds::Around(kZero, block.size).Transformed(glm::mat4_cast(EulerRotation(block.turn)));
  return Bounds::Around(block.at, turned.Size());
}

Bounds BoundsOf(const Sheet& sheet) {
  // Starts inside out, so the first merge sets real limits; an empty profile returns it like this.
  Bounds bounds{Vec3{kInfinity}, Vec3{-kInfinity}};
  for (const Sheet::Point& point : sheet.profile) {
    const Vec3 size{sheet.width, 2 * point.sway, 2 * point.sway};
    bounds = bounds.Merged(Bounds::Around(sheet.at + Vec3{0, point.y, point.z}, size));
  }
  return bounds;
}

}  // namespace engine
