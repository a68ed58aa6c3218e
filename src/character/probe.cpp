/*
 * Builds upright capsules and runs physics queries that draw themselves when a CastDebug is
 * present. Each query first passes its shape to Show and then asks the physics engine with the
 * probe's filter, so drawing does not alter the result.
 */
#include "character/probe.h"

namespace character {

using engine::Hit;
using engine::Shape;
using engine::Vec3;

Shape CapsuleAround(Vec3 centre, float height, float radius) {
  return CapsuleAbove(centre, -height / 2, height / 2, radius);
}

Shape CapsuleAbove(Vec3 base, float bottom, float top, float radius) {
  // The capsule is given by the centres of its round ends, one radius inside each limit: from 0 to
  // 1.8 with radius 0.3 they lie at 0.3 and 1.5. The span must be at least twice the radius, or
  // the centres swap over.
  return Shape::Capsule(base + engine::kUp * (bottom + radius), base + engine::kUp * (top - radius), radius);
}

std::optional<Hit> Probe::Cast(const Shape& shape, Vec3 direction, float distance) const {
  Show(shape, engine::Normalized(direction) * distance);
  return engine::Physics().Cast(shape, direction, distance, filter);
}

std::vector<Hit> Probe::CastAll(const Shape& shape, Vec3 direction, float distance) const {
  Show(shape, engine::Normalized(direction) * distance);
  std::vector<Hit> hits = engine::Physics().CastAll(shape, direction, distance, filter);
  // A distance of exactly 0 marks a collider that the shape already touched at the start. Erasing
  // keeps the order of the rest.
  std::erase_if(hits, [](const Hit& hit) { return hit.distance == 0; });
  return hits;
}

bool Probe::Overlaps(const Shape& shape) const {
  Show(shape, engine::kZero);
  return engine::Physics().FirstOverlap(shape, filter) != nullptr;
}

void Probe::Mark(std::string_view label, Vec3 point) const {
  constexpr float kMarkRadius = 0.1f;
  if (!debug) return;
  debug->DrawSphere(point, kMarkRadius, color);
  debug->DrawLabel(label, point, color);
}

void Probe::Show(const Shape& shape, Vec3 motion) const {
  if (!debug) return;
  const Vec3 halfLine = shape.rotation * shape.halfSize;
  // Draws the shape where it starts and where the full distance would take it, whether or not
  // something is hit. A shape without a middle line is a sphere.
  for (const Vec3 centre : {shape.centre, shape.centre + motion}) {
    if (halfLine == engine::kZero) {
      debug->DrawSphere(centre, shape.radius, color);
    } else {
      debug->DrawCapsule(centre - halfLine, centre + halfLine, shape.radius, color);
    }
  }
}

}  // namespace character
