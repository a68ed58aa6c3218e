/*
 * Looks for an obstacle's far face, its top and a free landing behind it, and stores the path only
 * when all three are found. The run then has two parts: a tween along a bowed curve places the
 * body, and after it root motion plays out the rest of the animation. Collision is off throughout,
 * since the path leads across the obstacle.
 */
#include "character/abilities/vault.h"

namespace character {
namespace {

using engine::Shape;
using engine::Vec3;

constexpr float kVaultFade = 0.05f;
constexpr float kDeepestLanding = 2;
constexpr float kWaistHeight = 1;
constexpr float kBowBelowTop = 0.3f;

}  // namespace

// The first cast runs back towards the character, to find the obstacle's far face.
bool Vault::FoundVault() {
  const Probe probe = ProbeOn(vaultMask, engine::Triggers::Ignore);
  const Vec3 feet = Object().Position();
  const Vec3 ahead = feet + Object().Forward() * capsuleCastDistance;
  probe.Mark("Vault capsule cast", ahead);
  const auto farFace =
      probe.Cast(CapsuleAbove(ahead, 0, maxVaultHeight, capsuleCastRadius), -Object().Forward(), capsuleCastDistance);
  if (!farFace) return false;

  // The sphere's underside starts at `maxVaultHeight` above the feet and sinks to their level.
  const Vec3 above = AtHeight(farFace->point, feet.y + maxVaultHeight + capsuleCastRadius);
  const auto top = probe.Cast(Shape::Sphere(above, capsuleCastRadius), engine::kDown, maxVaultHeight);
  if (!top) return false;

  // The far face looks away from the character, so its flattened normal is the way onwards.
  const Vec3 onwards = engine::Flat(farFace->normal);
  const std::optional<Vec3> landing = FindLanding(farFace->point + onwards * distanceAfterVault);
  if (!landing) return false;

  _targetPosition = *landing;
  _targetRotation = engine::LookRotation(onwards);
  // The curve bends towards this point without reaching it: with start and landing at height 0 and
  // a top at 1.2, it lies at 0.9 and the middle of the curve at 0.45.
  _tweenBezierPoint = top->point + engine::kDown * kBowBelowTop;
  return true;
}

std::optional<Vec3> Vault::FindLanding(Vec3 beyond) const {
  const Probe solids = ProbeOn(engine::LayerMask::All(), engine::Triggers::Ignore);
  const auto ground = solids.Cast(Shape::Point(beyond), engine::kDown, kDeepestLanding);
  // The search starts at the height of the hit on the far face, so a hit 0.8 above the feet finds
  // ground down to 1.2 below them. Without ground, the landing is level with the character.
  const Vec3 landing = AtHeight(beyond, ground ? ground->point.y : Object().Position().y);
  // A landing where the body would stand in something solid rules out the vault.
  if (solids.Overlaps(Shape::Sphere(landing + engine::kUp * kWaistHeight, _capsule->GetCapsuleRadius()))) {
    return std::nullopt;
  }
  return landing;
}

void Vault::OnStartAbility() {
  SetAnimationState(vaultAnimationState, kVaultFade);
  _capsule->DisableCollision();
  _tweenStartPosition = Object().Position();
  _tweenStartRotation = Object().Rotation();
  _currentTweenWeight = 0;
  // Weight gained a second: a landing 1.5 away gives 3.75, so the tween takes about 0.27 s.
  _tweenStep = glm::distance(_tweenStartPosition, _targetPosition) / vaultDuration;
}

void Vault::UpdateAbility() {
  // Root motion would add to the placement by the tween, so it stays off until the weight is 1.
  _mover->StopRootMotion();
  if (engine::Approximately(_currentTweenWeight, 1)) {
    _mover->ApplyRootMotion(engine::kOne, /*applyRotation=*/true);
  } else {
    _currentTweenWeight = engine::MoveTowards(_currentTweenWeight, 1, _tweenStep * engine::Time().delta);
    const float progress = movementCurve.Evaluate(_currentTweenWeight);
    PlaceBody({QuadraticBezier(_tweenStartPosition, _targetPosition, _tweenBezierPoint, progress),
               engine::Nlerp(_tweenStartRotation, _targetRotation, progress)});
  }
  if (HasFinishedAnimation(vaultAnimationState)) StopAbility();
}

void Vault::OnStopAbility() {
  _mover->StopRootMotion();
  _capsule->EnableCollision();
}

}  // namespace character
