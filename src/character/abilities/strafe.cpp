#include "character/abilities/strafe.h"

#include "character/camera/view.h"

namespace character {
namespace {

constexpr float kBlendDampTime = 0.1f;

}  // namespace

void Strafe::UpdateAbility() {
  _mover->Move(_action->move, strafeWalkSpeed, /*rotateCharacter=*/false);
  Object().SetRotation(engine::YawRotation(ViewYaw()));
  _animator->DampFloat(horizontalAnimFloat, _action->move.x, kBlendDampTime);
  _animator->DampFloat(verticalAnimFloat, _action->move.y, kBlendDampTime);
  if (!ReadyToRun()) StopAbility();
}

}  // namespace character
