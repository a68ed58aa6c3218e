/*
 * Measures the signed gap between two convex shapes and builds overlap tests, sweeps and push-out
 * contacts on it. `Measure` projects between the cores when the mover is a capsule or sphere, and
 * falls back on Bullet for other movers or when that does not settle. `Sweep` repeats the
 * measurement while it moves the shape up to the target. `Overlap` and `OverlapAlong` may swap
 * their shapes to reach the cheaper path; `Sweep` and `Penetration` must not, since their contact
 * lies on the target.
 */
#include "engine/physics/proximity.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "engine/physics/bullet_shape.h"

namespace engine {
namespace {

// Doubles keep a contact exact at the far end of a long map.
using Point = glm::dvec3;

constexpr double kContactGap = 2e-5;
constexpr double kNegligible = 1e-9;
constexpr int kMaxProjections = 4;
constexpr int kMaxAdvances = 32;

struct Separation {
  double gap = 0.0;   ///< Negative when the shapes overlap.
  Point point{0.0};   ///< On the target.
  Point normal{0.0};  ///< Out of the target; zero when the cores cross and nobody asked for the depth.
};

Separation MeasureWithBullet(const Shape& mover, const Point& offset, const Shape& target) {
  const BulletShape moverShape(mover);
  const BulletShape targetShape(target);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  // The target goes second because Bullet reports the point and the normal of its second shape,
  // the normal pointing towards the first.
  btGjkPairDetector detector(moverShape.Get(), targetShape.Get(), &simplex, &depthSolver);

  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(mover.centre, mover.rotation);
  input.m_transformA.getOrigin() += ToBullet(offset);
  input.m_transformB = ToBullet(target.centre, target.rotation);
  btPointCollector nearest;
  detector.getClosestPoints(input, nearest, nullptr);

  if (!nearest.m_hasResult) return {.gap = 0.0, .point = Point(mover.centre) + offset};
  return {nearest.m_distance, FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld)};
}

Point NearestOnLine(const Point& from, const Point& along, const Point& point) {
  const double lengthSquared = glm::dot(along, along);
  if (lengthSquared == 0.0) return from;
  return from + along * std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0, 1.0);
}

/// Both points are in the shape's own space.
Point NearestOnCore(const Shape& shape, const Point& point) {
  const Point half = shape.halfSize;
  const Point clamped = glm::clamp(point, -half, half);
  // In y and z the slope runs from (-half.y, -half.z) to (half.y, half.z). With half.y 1 and
  // half.z 2, the point y 1, z 0 gives 1 * 2 > 0 * 1 and so lies above it; `NearestOnLine` then
  // takes it to 0.6 of the line, at y 0.2, z 0.4.
  const bool aboveSlope = shape.kind == Shape::Kind::Ramp && point.y * half.z > point.z * half.y;
  if (!aboveSlope) return clamped;
  return NearestOnLine({clamped.x, -half.y, -half.z}, {0.0, 2.0 * half.y, 2.0 * half.z}, point);
}

/// Nearly every query is a sphere or an upright capsule, for which projecting to and fro between the two cores settles
/// at once, at a fraction of the general solver's cost. Gives nothing when it does not settle.
std::optional<Separation> MeasureByProjection(const Shape& capsule, const Point& offset, const Shape& target) {
  const glm::dquat toWorld = target.rotation;
  const glm::dquat toLocal = glm::conjugate(toWorld);
  const Point halfLine = toLocal * Point(capsule.rotation * capsule.halfSize);
  const Point bottom = toLocal * (Point(capsule.centre) - Point(target.centre) + offset) - halfLine;

  Point onLine = bottom;
  for (int i = 0; i < kMaxProjections; ++i) {
    const Point onCore = NearestOnCore(target, onLine);
    const Point next = NearestOnLine(bottom, 2.0 * halfLine, onCore);
    // Between two convex cores, a point that projects back onto itself belongs to a nearest pair.
    // A sphere has a line of no length and settles in the first round.
    if (glm::dot(next - onLine, next - onLine) > kNegligible * kNegligible) {
      onLine = next;
      continue;
    }
    const double distance = glm::distance(onLine, onCore);
    const bool crossing = distance < kNegligible;
    const Point normal = crossing ? Point(0.0) : toWorld * ((onLine - onCore) / distance);
    const Point surface = Point(target.centre) + toWorld * onCore + normal * double{target.radius};
    // Crossing cores give no direction, so the gap is just minus the two radii, whatever the true
    // depth: radii 0.5 and 0 give -0.5. `Penetration` sees the zero normal and measures again with
    // Bullet.
    return Separation{(crossing ? 0.0 : distance) - capsule.radius - target.radius, surface, normal};
  }
  return std::nullopt;
}

Separation Measure(const Shape& mover, const Point& offset, const Shape& target) {
  if (mover.kind == Shape::Kind::Capsule) {
    if (const auto separation = MeasureByProjection(mover, offset, target)) return *separation;
  }
  return MeasureWithBullet(mover, offset, target);
}

bool CheaperReversed(const Shape& first, const Shape& second) {
  return first.kind != Shape::Kind::Capsule && second.kind == Shape::Kind::Capsule;
}

}  // namespace

bool Overlap(const Shape& first, const Shape& second) {
  if (CheaperReversed(first, second)) return Overlap(second, first);
  return Measure(first, Point(0.0), second).gap <= 0.0;
}

std::optional<Contact> Sweep(const Shape& mover, Vec3 direction, float distance, const Shape& target) {
  const Point heading = direction;
  Separation separation = Measure(mover, Point(0.0), target);
  if (separation.gap <= 0.0) {
    return Contact{separation.point, separation.normal == Point(0.0) ? -heading : separation.normal, 0.0f};
  }

  // The target lies wholly behind the plane through its nearest point, so advancing to that plane never overshoots.
  double travelled = 0.0;
  for (int i = 0; i < kMaxAdvances; ++i) {
    const double closingRate = -glm::dot(separation.normal, heading);
    // This comes before the test for contact, so a mover that starts within the contact gap but
    // slides along the target or leaves it hits nothing.
    if (separation.gap > 0.0 && closingRate < kNegligible) return std::nullopt;
    if (separation.gap < kContactGap) break;
    // Dividing by the closing rate turns the gap along the normal into a way along the heading: a
    // gap of 1 at a rate of 0.5 needs about 2. Stopping half a contact gap short leaves room for
    // rounding.
    travelled += (separation.gap - 0.5 * kContactGap) / closingRate;
    if (travelled > distance) return std::nullopt;
    separation = Measure(mover, heading * travelled, target);
  }
  // Adding the leftover gap keeps the distance above 0 for a mover that starts a hair away: with a
  // gap of 5e-6 the loop ends before any advance, and the result is 5e-6.
  return Contact{separation.point, separation.normal, static_cast<float>(travelled + std::max(separation.gap, 0.0))};
}

bool OverlapAlong(const Shape& first, Vec3 motion, const Shape& second) {
  // Seen from the first shape, the second moves by `-motion`. After the swap the first is a
  // capsule, so the call cannot swap again.
  if (CheaperReversed(first, second)) return OverlapAlong(second, -motion, first);
  const float distance = glm::length(motion);
  if (distance == 0.0f) return Overlap(first, second);
  return Sweep(first, motion / distance, distance, second).has_value();
}

std::optional<Contact> Penetration(const Shape& intruder, const Shape& target) {
  Separation separation = Measure(intruder, Point(0.0), target);
  if (separation.gap >= 0.0) return std::nullopt;
  if (separation.normal == Point(0.0)) separation = MeasureWithBullet(intruder, Point(0.0), target);
  return Contact{separation.point, separation.normal, static_cast<float>(-separation.gap)};
}

}  // namespace engine
