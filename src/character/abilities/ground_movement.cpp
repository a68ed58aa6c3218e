/*
 * Moves the character over the ground at a base speed plus a bonus, and can pose the right arm on
 * top of the animation. The flag that permits the pose is set at the start and cleared at the
 * stop.
 */
#include "character/abilities/ground_movement.h"

namespace character {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kStandingInput = 0.1f;

}  // namespace

void GroundMovement::OnStartAbility() {
  isHand = true;
  SetAnimationState(groundedAnimBlendState, kFadeSeconds);
  // With the stick at rest, no speed from an earlier run is left in the animation.
  if (_animator && glm::length(_action->move) < kStandingInput) _animator->SetFloat(_animIDSpeed, 0);
}

void GroundMovement::UpdateAbility() { _mover->Move(_action->move, BaseSpeed() + SpeedBonus(), InputFrame()); }

// At the default speeds, holding walk gives 2 under `HoldToWalk` and 5.3 under `HoldToRun`. A
// value outside the enumeration gives 0.
float GroundMovement::BaseSpeed() const {
  switch (movementByKey) {
    case MovementStyle::HoldToWalk:
      return _action->walk ? walkSpeed : sprintSpeed;
    case MovementStyle::HoldToRun:
      return _action->walk ? sprintSpeed : walkSpeed;
    case MovementStyle::DoNothing:
      return sprintSpeed;
  }
  return 0;
}

void GroundMovement::UpdateHand() {
  if (!isHand || !_animator) return;
  // Each bone is looked up until it is found and then kept.
  if (!rightShoulderBone) rightShoulderBone = _animator->GetBone(engine::Bone::UpperArmR);
  if (!rightLowerBone) rightLowerBone = _animator->GetBone(engine::Bone::LowerArmR);

  const engine::Vec3 forward = Object().Forward();
  const engine::Vec3 right = Object().Right();
  if (rightShoulderBone) rightShoulderBone->SetRotation(engine::LookRotation(forward, right));
  // Set after the upper arm, whose turn would otherwise carry the forearm along.
  if (rightLowerBone) rightLowerBone->SetRotation(engine::LookRotation(-right, forward));
}

}  // namespace character
