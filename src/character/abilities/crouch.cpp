#include "character/abilities/crouch.h"

namespace character {
namespace {

constexpr float kFadeSeconds = 0.25f;
/// Brings the character to a halt. The slight rise counts only while gravity is off.
constexpr engine::Vec3 kStartVelocity{0, 0.5f, 0};

}  // namespace

void Crouch::OnCreate() {
  MovingAbility::OnCreate();
  _defaultCapsuleHeight = _capsule->GetCapsuleHeight();
  _defaultCapsuleRadius = _capsule->GetCapsuleRadius();
}

void Crouch::OnStartAbility() {
  SetCapsuleHeight(capsuleHeightOnCrouch);
  _mover->Move(kStartVelocity);
  SetAnimationState("Crouch", kFadeSeconds);
}

void Crouch::UpdateAbility() {
  _mover->Move(_action->move, speed);
  if (!_action->crouch && !ForceCrouchByHeight()) StopAbility();
}

bool Crouch::ForceCrouchByHeight() const {
  return HasCeiling(_defaultCapsuleRadius, _defaultCapsuleHeight, capsuleHeightOnCrouch, obstaclesMask);
}

}  // namespace character
