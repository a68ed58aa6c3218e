/*
 * Turns the body to the camera's yaw in each frame, so the raw stick axes can feed the blend
 * directly.
 */
#include "character/abilities/strafe.h"

namespace character {
namespace {

constexpr float kBlendDampTime = 0.1f;

}  // namespace

void Strafe::OnStartAbility() {
  _animHorizontalID = horizontalAnimFloat;
  _animVerticalID = verticalAnimFloat;
  SetAnimationState(strafeAnimState);
}

void Strafe::UpdateAbility() {
  _mover->Move(_action->move, strafeWalkSpeed, /*rotateCharacter=*/false);
  Object().SetRotation(engine::YawRotation(_camera.Yaw()));
  _animator->DampFloat(_animHorizontalID, _action->move.x, kBlendDampTime);
  _animator->DampFloat(_animVerticalID, _action->move.y, kBlendDampTime);
  // The start condition doubles as the condition to go on; a refused stop is asked for again next
  // frame.
  if (!ReadyToRun()) StopAbility();
}

}  // namespace character
