/*
 * Ends a hang downwards. On entry it sweeps for ledges below and either tweens the body to the
 * best one or hands over to a last animation and a fall. After a hop, the Idle event that the
 * ability raises while hanging brings back the idle state once the time is up.
 */
#include "character/climbing/climb_drop_state.h"

#include "character/climbing/climb_ability.h"
#include "character/ik/climb_ik.h"

namespace character {
namespace {

using engine::Vec3;

constexpr float kTopCastRadius = 0.2f;
constexpr float kSquarelyFacing = 0.7f;

}  // namespace

void ClimbDropState::Idle(ClimbStateContext& context) {
  if (SecondsSince(_startTime) >= dropDuration) context.SetState(context.Idle);
}

void ClimbDropState::EnterState(ClimbStateContext& context) {
  _startTime = engine::Time().now;
  if (context.FeetBraced() && FoundLedgeToDrop(context)) {
    context.animator->CrossFade(dropHop, kFade);
    context.climb->TweenToPose(_targetPosition, _targetRotation, dropDuration, _targetVerticalHit.collider);
    context.ik->SetLeftHandJumpEffector(_targetVerticalHit.point);
    context.ReturnHandsDuring(dropDuration);
  } else {
    context.animator->CrossFade(dropToFall, kFade);
    context.climb->FinishAfterAnimation(dropToFall, kNearlyPlayed);
    // Otherwise the falling character could catch the ledge it has just let go of.
    context.climb->BlockCurrentLedge();
  }
}

bool ClimbDropState::FoundLedgeToDrop(const ClimbStateContext& context) {
  const ClimbAbility& climb = *context.climb;
  const Vec3 grab = context.grabReference->Position();
  const Vec3 forward = context.transform->Forward();
  // With the default sizes it reaches from 3 below the hands up to their height, and sweeps from
  // 1.5 behind them to 1.5 in front.
  const auto capsule =
      CapsuleAbove(grab - forward * maxCastingDistance, -maxHeightBelow - 2 * castRadius, 0, castRadius);

  std::vector<ClimbablePoint> candidates;
  for (const engine::Hit& wall : climb.LedgeProbe().CastAll(capsule, forward, 2 * maxCastingDistance)) {
    auto point = climb.FindTop(wall, {.fromHeight = grab.y, .reach = maxHeightBelow, .radius = kTopCastRadius});
    if (!point) continue;
    point->SnapTo(GrabPointFor(point->verticalHit));
    if (!climb.PositionFreeToClimb(*point) || glm::dot(-point->horizontalHit.normal, forward) < kSquarelyFacing)
      continue;
    // Only the direction counts, not the distance: straight below gives 1, as far aside as below
    // about 0.71.
    point->factor = glm::dot(engine::Normalized(context.WayTo(*point)), engine::kDown);
    candidates.push_back(*point);
  }

  const std::optional<ClimbablePoint> best = HighestRanked(candidates);
  if (!best) return false;
  _targetHorizontalHit = best->horizontalHit;
  _targetVerticalHit = best->verticalHit;
  _targetPosition = climb.GetCharacterPositionOnLedge(_targetHorizontalHit, _targetVerticalHit);
  _targetRotation = climb.GetCharacterRotationOnLedge(_targetHorizontalHit);
  return true;
}

}  // namespace character
