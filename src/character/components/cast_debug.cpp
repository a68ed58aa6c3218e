/*
 * Queues spheres and capsules and draws them as line segments after each frame. Both queues are
 * aged only after drawing, so a new shape shows at least once whatever its duration.
 */
#include "character/components/cast_debug.h"

#include "engine/core/time.h"

namespace character {
namespace {

using engine::Vec3;

constexpr int kLinesInCircle = 12;

template <class Shape>
void Age(std::vector<Shape>& shapes) {
  // Erasing comes before the countdown. With a duration of 0.05 and frames of 0.02, a shape is
  // drawn at 0.05, 0.03, 0.01 and -0.01 left, and then removed.
  std::erase_if(shapes, [](const Shape& shape) { return shape.remainingTime <= 0; });
  for (Shape& shape : shapes) shape.remainingTime -= engine::Time().delta;
}

}  // namespace

void CastDebug::DrawSphere(Vec3 center, float radius, engine::Color color, float duration) {
  if (drawLine) sphereGizmosQueue.push_back({center, radius, color, duration});
}

void CastDebug::DrawCapsule(Vec3 p1, Vec3 p2, float radius, engine::Color color, float duration) {
  if (drawLine) capsuleGizmosQueue.push_back({p1, p2, radius, color, duration});
}

void CastDebug::OnAfterFrame() {
  if (!drawLine) return;
  for (const Sphere& sphere : sphereGizmosQueue) DrawWireSphere(sphere.center, sphere.radius, sphere.color);
  for (const Capsule& capsule : capsuleGizmosQueue) DrawWireCapsule(capsule);
  Age(sphereGizmosQueue);
  Age(capsuleGizmosQueue);
}

void CastDebug::DrawWireSphere(Vec3 center, float radius, engine::Color color) const {
  for (const Vec3 axis : {engine::kRight, engine::kUp, engine::kForward}) {
    // Twelve lines make a circle, so each step turns by 30 degrees.
    const engine::Quat step = engine::RotationAbout(axis, 360.0f / kLinesInCircle);
    // Shifting the components of an axis by one place gives a direction at right angles to it: (1,
    // 0, 0) becomes (0, 1, 0).
    Vec3 spoke = Vec3(axis.z, axis.x, axis.y) * radius;
    for (int i = 0; i < kLinesInCircle; ++i, spoke = step * spoke)
      drawLine(center + spoke, center + step * spoke, color);
  }
}

void CastDebug::DrawWireCapsule(const Capsule& capsule) const {
  DrawWireSphere(capsule.bot, capsule.radius, capsule.color);
  DrawWireSphere(capsule.top, capsule.radius, capsule.color);
  for (const Vec3 side : {engine::kRight, -engine::kRight, engine::kForward, -engine::kForward}) {
    drawLine(capsule.bot + side * capsule.radius, capsule.top + side * capsule.radius, capsule.color);
  }
}

}  // namespace character
