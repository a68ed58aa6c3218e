/*
 * Finds ledges to hang from and works out where the body belongs on them. HasLedge sweeps all
 * round the grab reference for a new catch, while HasCurrentLedge casts forward to confirm the
 * hold from call to call. Both pair a wall hit with a top hit on the same collider and turn down
 * places where the body would overlap an obstacle. A find goes through Store, which keeps the raw
 * hits, and then usually UpdateClimbHit, which pins the edge and the character's pose to the
 * collider. The pose functions without arguments read that pinned edge, so it has to be placed
 * before they are called.
 */
#include "character/climbing/climb_ability.h"

namespace character {
namespace {

using engine::Hit;
using engine::Shape;
using engine::Vec3;

// For this long MayCatch refuses the collider in _ledgeBlocked.
constexpr float kBlockSeconds = 1;
// The cosine of 60 degrees: a surface that slopes more steeply than that is no top.
constexpr float kTopNormalY = 0.5f;

// Dot products with the character's forward, above which something faces away from it.
constexpr float kWallTurnedAway = 0.1f;
// About 78 degrees: a grab point has to be turned at least that far from the character's forward
// to be snapped to in a catch.
constexpr float kGrabPointTurnedAway = 0.2f;

// The held top is looked for with a row of rays that starts above the hands.
constexpr int kHoldRays = 20;
// The last of the 20 rays comes down 19 * 0.05 = 0.95 ahead of the first.
constexpr float kHoldRaySpacing = 0.05f;
constexpr float kHoldRayHeight = 1;
// From 1 above the hands, a ray of this length ends 2 below them.
constexpr float kHoldReach = 3;

// Sideways input up to this size, in either direction, still counts as holding still.
constexpr float kHoldingStill = 0.4f;
constexpr float kSettlingSeconds = 0.1f;

// Only the horizontal part of the normal counts, so a leaning wall does not tilt the character.
Vec3 OutOfWall(const Hit& wall) { return engine::Normalized(engine::Flat(wall.normal)); }

/// A pin on an edge, as both the wall hit and the top hit of its ledge.
Hit AsHit(const LedgePin& edge) {
  // UpdateClimbHit builds the pin's rotation by looking along the wall normal, so turning forward
  // by it gives that normal back.
  const engine::Pose pose = edge.Pose();
  return {pose.position, pose.rotation * engine::kForward};
}

}  // namespace

// The top hit gives the place and the wall hit only the direction. With offsetOnLedge (0.3, -1.5)
// and a top at height 4, the character is put at height 2.5, 0.3 out from the top point.
Vec3 ClimbAbility::GetCharacterPositionOnLedge(const Hit& horHit, const Hit& topHit) const {
  return topHit.point + engine::kUp * offsetOnLedge.y + OutOfWall(horHit) * offsetOnLedge.x;
}

engine::Quat ClimbAbility::GetCharacterRotationOnLedge(const Hit& horHit) const {
  return engine::LookRotation(-OutOfWall(horHit));
}

// Goes by the pinned edge rather than the stored hits, so the result moves along with the ledge.
Vec3 ClimbAbility::GetCharacterPositionOnLedge() const {
  const Hit edge = AsHit(_climbTargetHit);
  return GetCharacterPositionOnLedge(edge, edge);
}

engine::Quat ClimbAbility::GetCharacterRotationOnLedge() const {
  return GetCharacterRotationOnLedge(AsHit(_climbTargetHit));
}

engine::Pose ClimbAbility::PoseOnLedge(const ClimbablePoint& point) const {
  return {GetCharacterPositionOnLedge(point.horizontalHit, point.verticalHit),
          GetCharacterRotationOnLedge(point.horizontalHit)};
}

// Tests the body where it would hang, not where it is now.
bool ClimbAbility::PositionFreeToClimb(const Hit& horHit, const Hit& topHit) const {
  return !ProbeOn(obstacleMask, engine::Triggers::Ignore).Overlaps(BodyAt(GetCharacterPositionOnLedge(horHit, topHit)));
}

bool ClimbAbility::PositionFreeToClimb(const ClimbablePoint& point) const {
  return PositionFreeToClimb(point.horizontalHit, point.verticalHit);
}

bool ClimbAbility::Ignores(const engine::Collider& collider) const {
  return std::ranges::count(ignoreTags, collider.Object().tag) > 0;
}

// A cast meets each collider once, so a wall never has more than one top to choose from.
std::optional<ClimbablePoint> ClimbAbility::FindTop(const Hit& wall, const TopCast& cast) const {
  // The sphere starts at fromHeight straight above or below the wall hit, and falls by at most
  // reach.
  const Shape sphere = Shape::Sphere(AtHeight(wall.point, cast.fromHeight), cast.radius);
  for (const Hit& top : LedgeProbe().CastAll(sphere, engine::kDown, cast.reach)) {
    // A top on another collider is passed over, so wall and top always belong to the same ledge.
    if (top.collider == wall.collider && top.normal.y >= cast.leastNormalY) return ClimbablePoint{wall, top};
  }
  return std::nullopt;
}

bool ClimbAbility::HasLedge() {
  const Vec3 grab = grabReference->Position();
  const Probe probe = LedgeProbe();
  // One overlap test spares the whole ring of casts when nothing is near the hands.
  if (!probe.Overlaps(Shape::Sphere(grab, globalRadiusDetection))) return false;

  std::vector<ClimbablePoint> candidates;
  for (int i = 0; i < capsuleCastIterations; ++i) {
    // Spreads the directions evenly over a full circle; 8 iterations would lie 45 degrees apart.
    const float angle = 2 * engine::kPi * i / capsuleCastIterations;
    const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
    // Each capsule starts capsuleCastDistance behind the hands and travels twice that, so it
    // passes through them and ends equally far on the other side.
    const Shape capsule = CapsuleAround(grab - direction * capsuleCastDistance, capsuleHeight, capsuleRadius);
    for (const Hit& wall : probe.CastAll(capsule, direction, 2 * capsuleCastDistance)) {
      if (const auto point = MayCatch(wall) ? FindCatch(wall) : std::nullopt) candidates.push_back(*point);
    }
  }

  const std::optional<ClimbablePoint> best = HighestRanked(candidates);
  if (!best) return false;
  Store(*best);
  UpdateClimbHit();
  // Has to come after UpdateClimbHit, which has just placed this pin.
  _lastHitPoint = _targetClimbCharPos.Pose().position;
  return true;
}

bool ClimbAbility::MayCatch(const Hit& wall) const {
  if (wall.collider == _ledgeBlocked && SecondsSince(_timeBlockStarted) < kBlockSeconds) return false;
  // A wall that faces the character has a negative dot product here; the small positive limit also
  // admits one slightly past side-on.
  return !Ignores(*wall.collider) && glm::dot(wall.normal, Object().Forward()) <= kWallTurnedAway;
}

std::optional<ClimbablePoint> ClimbAbility::FindCatch(const Hit& wall) const {
  const float fromHeight = grabReference->Position().y + sphereCastMaxHeight;
  auto point = FindTop(wall, {fromHeight, sphereCastDistance, sphereCastRadius, kTopNormalY});
  if (!point) return std::nullopt;

  const engine::SceneObject* grabPoint = GrabPointFor(point->verticalHit);
  if (grabPoint && glm::dot(grabPoint->Forward(), Object().Forward()) < kGrabPointTurnedAway) point->SnapTo(grabPoint);
  // Ranks by how squarely the character faces the wall: 1 is head-on, 0 is side-on. Rank and free
  // space are both worked out after the snap, so they hold for the point that is returned.
  point->factor = glm::dot(-point->horizontalHit.normal, Object().Forward());
  return PositionFreeToClimb(*point) ? point : std::nullopt;
}

bool ClimbAbility::HasCurrentLedge() {
  const float height = sideCastHeight + 2 * (capsuleRadius - sideCastRadius);
  const Shape capsule = CapsuleAround(grabReference->Position(), height, capsuleRadius);
  for (const Hit& wall : LedgeProbe().CastAll(capsule, Object().Forward(), capsuleCastDistance)) {
    const bool held = wall.collider == _currentCollider;
    // While a collider is held, other walls are passed over; with none held, any wall in the way
    // may become the new hold.
    if (_currentCollider && !held) continue;
    const std::optional<ClimbablePoint> point = held ? FindHeldTop(wall) : FindNewHold(wall);
    if (!point) continue;

    Store(*point);
    // A held ledge whose tag is now ignored counts as lost. This leaves before UpdateClimbHit, so
    // the pins stay as they were.
    if (held && Ignores(*_currentCollider)) return false;
    UpdateClimbHit();
    return true;
  }
  // Reached when no wall gave a usable point, so nothing of the old hold is kept.
  ResetClimbVars();
  return false;
}

std::optional<ClimbablePoint> ClimbAbility::FindHeldTop(const Hit& wall) const {
  const Vec3 above = grabReference->Position() + engine::kUp * kHoldRayHeight;
  // The rays go from the hands forward, and the first top with room for the body wins, which
  // favours the near edge.
  for (int i = 0; i < kHoldRays; ++i) {
    const Shape ray = Shape::Point(above + Object().Forward() * (kHoldRaySpacing * i));
    for (Hit top : LedgeProbe().CastAll(ray, engine::kDown, kHoldReach)) {
      if (top.collider != wall.collider || top.normal.y < kTopNormalY || !PositionFreeToClimb(wall, top)) continue;
      // Keeps the height of the top but moves the point back to the wall's face. A wall hit at (0,
      // 1.4, 2) with a top at (0, 1.6, 2.35) gives (0, 1.6, 2).
      top.point = AtHeight(wall.point, top.point.y);
      return ClimbablePoint{wall, top};
    }
  }
  return std::nullopt;
}

// Unlike FindCatch, this puts the edge on the wall's face, takes a grab point whichever way it is
// turned, and sets no rank, because the caller accepts the first point it gets.
std::optional<ClimbablePoint> ClimbAbility::FindNewHold(const Hit& wall) const {
  const float fromHeight = grabReference->Position().y + sphereCastMaxHeight;
  auto point = FindTop(wall, {fromHeight, kHoldReach, sphereCastRadius, kTopNormalY});
  if (!point || !PositionFreeToClimb(*point)) return std::nullopt;
  point->verticalHit.point = AtHeight(wall.point, point->verticalHit.point.y);
  point->SnapTo(GrabPointFor(point->verticalHit));
  return point;
}

void ClimbAbility::Store(const ClimbablePoint& point) {
  _currentCollider = _lastHeldCollider = point.verticalHit.collider;
  _currentHorizontalHit = point.horizontalHit;
  _currentTopHit = point.verticalHit;
}

// While the character holds still the edge stays pinned where it was, so that small errors of the casts cannot add up.
void ClimbAbility::UpdateClimbHit() {
  // In the first 0.1 seconds of the ability, and before it runs, the edge is placed anew at each
  // call.
  const bool settled = IsAbilityRunning() && SecondsSince(StartTime()) >= kSettlingSeconds;
  // A pin that rides on another collider is never kept, even when there is no sideways input.
  const bool still = std::abs(_localCoordMove.x) <= kHoldingStill && _climbTargetHit.Carrier() == _currentCollider;
  if (!settled || !still) {
    _climbTargetHit.Place({_currentTopHit.point, engine::LookRotation(_currentHorizontalHit.normal)}, _currentCollider);
  }
  // Derived from the edge pin, so it must follow the placing above; it is renewed even when the
  // edge itself stays.
  _targetClimbCharPos.Place({GetCharacterPositionOnLedge(), GetCharacterRotationOnLedge()}, _currentCollider);
}

bool ClimbAbility::HasWall() const {
  // On a settled hold the legs are tested at the ledge pose, straight into the wall. During a
  // tween, or with no wall hit, the character's real position and forward are used instead.
  const bool settled = _currentHorizontalHit.collider && !_tween.Running();
  const Vec3 feet = settled ? GetCharacterPositionOnLedge() : Object().Position();
  const Vec3 direction = settled ? -_currentHorizontalHit.normal : Object().Forward();
  const Shape legs = CapsuleAbove(feet, 0, footCapsuleHeight, footCastRadius);
  return ProbeOn(footMask).Cast(legs, direction, footCastDistance).has_value();
}

}  // namespace character
