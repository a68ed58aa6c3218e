/*
 * Takes the hanging character round an outer corner or across to a wall at an inner one. Each
 * state searches with a sideways capsule cast, looks for a top on the walls it hits, and passes
 * the resulting pose to the shared Turn, which starts tween, animation and clock together. Until
 * cornerDuration has passed, Idle leaves the turn alone.
 */
#include "character/climbing/corner_states.h"

#include "character/climbing/climb_ability.h"

namespace character {
namespace {

using engine::Vec3;

constexpr float kDepthRoundCorner = 1;
constexpr float kLowestTop = 1;  ///< Round an outer corner, below the hands.
constexpr float kBarelyTurned = 0.5f;

constexpr float kFirmInput = 0.5f;
constexpr float kFacingClimber = -0.7f;
constexpr float kInnerTopHeight = 1;
constexpr float kInnerTopReach = 1.5f;
constexpr float kInnerTopNormalY = 0.4f;

}  // namespace

bool CornerState::Turning() const { return SecondsSince(_startTime) < cornerDuration; }

void CornerState::Idle(ClimbStateContext& context) {
  if (!Turning()) context.SetState(context.Idle);
}

void CornerState::Turn(ClimbStateContext& context, const engine::Pose& target, engine::Ref<engine::Collider> ledge,
                       const std::string& animation) {
  context.climb->TweenToPose(target.position, target.rotation, cornerDuration, ledge);
  context.animator->CrossFade(animation, kFade);
  _startTime = engine::Time().now;
}

void CornerOutState::EnterState(ClimbStateContext& context) {
  // Calls the event and not SetState, so a turn that is still under way goes on when no new corner
  // is found.
  if (!CanCornerOut(context)) return Idle(context);
  Turn(context, {_targetPosition, _targetRotation}, _targetCollider,
       cornerSide == CornerSide::Left ? leftCornerOut : rightCornerOut);
}

bool CornerOutState::CanCornerOut(const ClimbStateContext& context) {
  const ClimbAbility& climb = *context.climb;
  const Vec3 grab = context.grabReference->Position();
  const Vec3 forward = context.transform->Forward();
  const Vec3 side = context.transform->Right() * (cornerSide == CornerSide::Right ? 1.0f : -1.0f);
  // The capsule starts out to the side and 1 unit forward, past the plane of the current wall, and
  // sweeps back towards the character. That way it meets the face round the corner from outside.
  const auto capsule =
      CapsuleAround(grab + side * castSideDistance + forward * kDepthRoundCorner, castHeight, castRadius);
  // The reach includes the starting height, so the search for a top ends 1 unit below the hands.
  const TopCast topCast{.fromHeight = grab.y + climb.SphereCastHeight(),
                        .reach = climb.SphereCastHeight() + kLowestTop,
                        .radius = climb.SphereCastRadius()};

  std::vector<ClimbablePoint> candidates;
  for (const engine::Hit& wall : climb.LedgeProbe().CastAll(capsule, -side, castSideDistance)) {
    auto point = climb.FindTop(wall, topCast);
    if (!point) continue;
    point->SnapTo(GrabPointFor(point->verticalHit));
    // The reversed normal is the way the character would face. Round a right-angled corner its
    // product with the present direction is 0, which passes; a face turned by less than 60 degrees
    // exceeds 0.5 and is taken for the same wall.
    if (glm::dot(-point->horizontalHit.normal, forward) > kBarelyTurned || !climb.PositionFreeToClimb(*point)) continue;
    // The rank is the distance to the new hanging place, so the lowest one is the nearest.
    point->factor = glm::length(context.WayTo(*point));
    candidates.push_back(*point);
  }

  const std::optional<ClimbablePoint> nearest = LowestRanked(candidates);
  if (!nearest) return false;
  _targetPosition = climb.GetCharacterPositionOnLedge(nearest->horizontalHit, nearest->verticalHit);
  _targetRotation = climb.GetCharacterRotationOnLedge(nearest->horizontalHit);
  _targetCollider = nearest->verticalHit.collider;
  return true;
}

void CornerInState::EnterState(ClimbStateContext& context) {
  // A repeated event must not restart the tween halfway.
  if (Turning()) return;
  if (std::abs(context.input.x) <= kFirmInput || !FoundLedge(context)) return context.SetState(context.Idle);
  Turn(context, context.climb->PoseOnLedge(_targetPoint), _targetPoint.horizontalHit.collider,
       context.input.x > 0 ? rightCornerIn : leftCornerIn);
}

bool CornerInState::FoundLedge(const ClimbStateContext& context) {
  const ClimbAbility& climb = *context.climb;
  const Probe probe = climb.LedgeProbe();
  const Vec3 grab = context.grabReference->Position();
  const Vec3 side = context.transform->Right() * (context.input.x > 0 ? 1.0f : -1.0f);
  probe.Mark("Corner In Cast [Start]", grab);
  probe.Mark("Corner In Cast [End]", grab + side * castSideDistance);

  for (const engine::Hit& wall :
       probe.CastAll(CapsuleAround(grab, capsuleHeight, castRadius), side, castSideDistance)) {
    // Skips walls that face the climber, such as the one it hangs on, whose product is about -1. A
    // wall standing across the way gives about 0.
    if (glm::dot(context.transform->Forward(), wall.normal) < kFacingClimber) continue;
    // Looks for the top from 1 above the hands down to 0.5 below them.
    auto point = climb.FindTop(wall, {grab.y + kInnerTopHeight, kInnerTopReach, castRadius, kInnerTopNormalY});
    if (!point) continue;
    point->SnapTo(GrabPointFor(point->verticalHit));
    probe.Mark("Corner In Cast Hit found", point->verticalHit.point);
    if (!climb.PositionFreeToClimb(*point)) continue;
    // The first wall that passes is taken, without ranking; a failed search leaves the stored
    // point as it was.
    _targetPoint = *point;
    return true;
  }
  return false;
}

}  // namespace character
