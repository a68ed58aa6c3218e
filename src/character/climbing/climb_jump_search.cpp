/*
 * Finds the ledge that a jump should go to. Sweeps of a capsule collect walls, a wall is paired
 * with its top, and what CanReach lets through gets a score and joins `_availablePoints`. A jump
 * ahead sweeps forward from several places side by side, and sideways too when the input leans
 * that way, and takes the highest score. A jump back sweeps behind the climber, filters and
 * rescores the list, and takes the lowest. Neighbouring sweeps may add the same ledge twice, which
 * does no harm to the ranking.
 */
#include "character/climbing/climb_ability.h"
#include "character/climbing/climb_jump_state.h"

namespace character {
namespace {

using engine::Vec3;

constexpr float kSidewaysInput = 0.1f;
constexpr float kFacingClimber = -0.1f;
constexpr float kTopNormalY = 0.4f;
constexpr float kShortestBracedHop = 0.2f;
constexpr float kFreeHangShare = 0.5f;  ///< Of the hop distances, when the feet cannot push.
constexpr float kRoughlyAligned = 0.3f;

// What must get through on the way.
constexpr float kFlightHeight = 1.8f;
constexpr float kFlightRadius = 0.2f;

}  // namespace

std::optional<ClimbablePoint> ClimbJumpState::FoundBestLedge(const ClimbStateContext& context) {
  _availablePoints.clear();
  if (_jumpBack) {
    CastLedgesBack(context);
    CheckBackLedgesAvailable(context);
    return LowestRanked(_availablePoints);
  }
  CastLedgesForward(context);
  CastLedgesHorizontal(context);
  return HighestRanked(_availablePoints);
}

ClimbJumpState::Sweep ClimbJumpState::SweepAhead(const ClimbStateContext& context, Vec3 centre, Vec3 direction,
                                                 float reach) const {
  // The input's forward part means up here. Without input `wanted` is zero, so CanReach turns
  // every ledge down.
  return {.centre = centre,
          .direction = direction,
          .reach = reach,
          .wanted = context.transform->Right() * context.input.x + engine::kUp * context.input.y,
          .longestHop = maxJumpDistance * (context.FeetHangFree() ? kFreeHangShare : 1)};
}

void ClimbJumpState::CastLedgesForward(const ClimbStateContext& context) {
  const Vec3 forward = context.transform->Forward();
  // Starts as far behind the hands as it ends in front of them, hence the doubled reach.
  const Vec3 centre = context.grabReference->Position() - forward * maxForwardDistance;
  CastLedgesAbreast(context, SweepAhead(context, centre, forward, 2 * maxForwardDistance));
}

void ClimbJumpState::CastLedgesHorizontal(const ClimbStateContext& context) {
  if (std::abs(context.input.x) < kSidewaysInput) return;
  const Vec3 side = engine::Normalized(context.transform->Right() * context.input.x);
  // Set back by the radius, so that the capsule's front starts level with the hands.
  const Vec3 centre = context.grabReference->Position() - side * capsuleCastRadius;
  const Probe probe = context.climb->LedgeProbe();
  probe.Mark("Side Jump [START]", centre);
  probe.Mark("Side Jump [END]", centre + side * maxJumpDistance);
  CastLedgesOnDirection(context, SweepAhead(context, centre, side, maxJumpDistance));
}

void ClimbJumpState::CastLedgesBack(const ClimbStateContext& context) {
  const Vec3 back = -context.transform->Forward();
  CastLedgesAbreast(context, {.centre = context.grabReference->Position() - back * capsuleCastRadius,
                              .direction = back,
                              .reach = 2 * maxJumpBackDistance,
                              .wanted = back,
                              .longestHop = maxJumpBackDistance});
}

void ClimbJumpState::CheckBackLedgesAvailable(const ClimbStateContext& context) {
  std::erase_if(_availablePoints, [&](const ClimbablePoint& point) {
    // A wall behind that faces the climber has a normal along the climber's forward and gives
    // about 1; the wall it hangs from gives about -1 and is dropped.
    return glm::dot(point.horizontalHit.normal, context.transform->Forward()) < kFacingClimber;
  });
  for (ClimbablePoint& point : _availablePoints) {
    // The lowest score wins here, so a difference in height counts against a ledge.
    point.factor += std::abs(context.grabReference->Position().y - point.verticalHit.point.y);
  }
}

void ClimbJumpState::CastLedgesAbreast(const ClimbStateContext& context, Sweep sweep) {
  const Vec3 middle = sweep.centre;
  for (int i = 0; i < iterations; ++i) {
    // With 4 iterations the offsets are -1, -0.5, 0 and 0.5 times `maxJumpDistance`.
    sweep.centre = middle + context.transform->Right() * maxJumpDistance * (2.0f * i / iterations - 1);
    CastLedgesOnDirection(context, sweep);
  }
}

void ClimbJumpState::CastLedgesOnDirection(const ClimbStateContext& context, const Sweep& sweep) {
  const ClimbAbility& climb = *context.climb;
  Probe probe = climb.LedgeProbe();
  probe.color = debugColor;
  const auto capsule = CapsuleAbove(sweep.centre, minHeight, maxHeight, capsuleCastRadius);
  const TopCast topCast{sweep.centre.y + maxHeight - capsuleCastRadius, maxHeight + std::abs(minHeight),
                        climb.SphereCastRadius(), kTopNormalY};

  for (const engine::Hit& wall : probe.CastAll(capsule, sweep.direction, sweep.reach)) {
    auto point = climb.FindTop(wall, topCast);
    if (!point) continue;
    point->SnapTo(GrabPointFor(point->verticalHit, wall.normal));
    if (!CanReach(context, *point, sweep)) continue;

    const Vec3 way = context.WayTo(*point);
    // Straight along a `wanted` of length 1, a ledge at distance 1 scores 2 and one at 2 scores 3,
    // so a jump ahead prefers the farther and a jump back the nearer.
    point->factor = glm::dot(sweep.wanted, engine::Normalized(way)) * (1 + glm::length(way));
    _availablePoints.push_back(*point);
    probe.color = debugFoundHitColor;
    probe.Mark({}, point->verticalHit.point);
  }
}

bool ClimbJumpState::CanReach(const ClimbStateContext& context, const ClimbablePoint& point, const Sweep& sweep) const {
  const ClimbAbility& climb = *context.climb;
  const Vec3 way = context.WayTo(point);
  const float distance = glm::length(way);
  const bool hangsFree = context.FeetHangFree();
  const float shortestHop = hangsFree ? kFreeHangShare * minJumpDistance : kShortestBracedHop;

  if (distance < shortestHop || distance > sweep.longestHop) return false;
  if (hangsFree && std::abs(way.y) > maxHangHeightJump) return false;
  // When `wanted` has length 1, this allows about 73 degrees between the wish and the way.
  if (glm::dot(sweep.wanted, engine::Normalized(way)) < kRoughlyAligned) return false;
  if (climb.Ignores(*point.verticalHit.collider) || !climb.PositionFreeToClimb(point)) return false;

  const auto body = CapsuleAbove(context.transform->Position(), 0, kFlightHeight, kFlightRadius);
  // The body's own path is tested last, swept from the feet along the same way that the hands
  // take. Triggers do not block it.
  return !climb.LedgeProbe().On(jumpObstacleMask, engine::Triggers::Ignore).Cast(body, way, distance);
}

}  // namespace character
