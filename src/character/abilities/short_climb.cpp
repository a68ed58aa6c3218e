/*
 * Finds a ledge in three probes, then lets root motion carry the body up while the animator steers
 * it onto the point found. The readiness check leaves that point in `_targetHit` for the run that
 * follows. Gravity and collision are off from start to stop.
 */
#include "character/abilities/short_climb.h"

namespace character {
namespace {

using engine::Shape;
using engine::Vec3;

// The part of the animation during which the body is steered onto the top.
constexpr float kMatchStart = 0.15f;
constexpr float kMatchEnd = 0.42f;

}  // namespace

bool ShortClimb::HasShortClimb() {
  const Probe probe = ProbeOn(shortClimbMask);
  const Vec3 feet = Object().Position();
  // A cheap test first: the sphere rests on the feet's level, and without an overlap the casts are
  // spared.
  if (!probe.Overlaps(Shape::Sphere(feet + engine::kUp * overlapRadius, overlapRadius))) return false;

  const Shape capsule = CapsuleAbove(feet, minClimbHeight, capsuleCastHeight, capsuleCastRadius);
  const auto face = probe.Cast(capsule, Object().Forward(), overlapRadius);
  if (!face) return false;

  // With the defaults the sphere's centre starts 1.7 above the feet and sinks by 1, so its
  // underside sweeps heights from 1.5 down to 0.5.
  const Vec3 above = AtHeight(face->point, feet.y + maxClimbHeight + capsuleCastRadius);
  const auto top = probe.Cast(Shape::Sphere(above, capsuleCastRadius), engine::kDown, maxClimbHeight - minClimbHeight);
  if (!top) return false;

  _targetHit = *top;
  // The top's own normal points up; the face's tells which way is inwards.
  _targetHit.normal = engine::Normalized(engine::Flat(face->normal));
  probe.Mark("Short Climb: target position", _targetHit.point);
  return true;
}

void ShortClimb::OnStartAbility() {
  _capsule->DisableCollision();
  _mover->DisableGravity();
  _mover->ApplyRootMotion(engine::kOne);
  _mover->StopMovement();
  SetAnimationState(shortClimbAnimState);
  _hasMatchTarget = false;
}

void ShortClimb::UpdateAbility() {
  if (_animator->InTransition() || !_animator->CurrentState().Is(shortClimbAnimState)) return;
  if (!_hasMatchTarget && !_animator->IsMatchingTarget()) {
    // The normal points out of the face, so subtracting it moves inwards: a capsule radius of 0.3
    // puts the target 0.15 past the hit.
    const Vec3 onTop = _targetHit.point - _targetHit.normal * (_capsule->GetCapsuleRadius() / 2);
    _animator->MatchTarget({.target = {onTop}, .start = kMatchStart, .end = kMatchEnd});
    _hasMatchTarget = true;
  }
  if (AnimationHasReached(kFinished)) StopAbility();
}

void ShortClimb::OnStopAbility() {
  ReleaseBody();
  _mover->StopMovement();
}

}  // namespace character
