/*
 * Adds the camera, the upgrade bonuses and the jump and fall animations to the shared air
 * movement, through the hooks that it calls once it has chosen between a jump and a fall.
 */
#include "character/abilities/air_control_ability.h"

#include "foundation/audio/master_audio.h"

namespace character {

void AirControlAbility::OnCreate() {
  AirMovement::OnCreate();
  upgrade = Object().Get<IMovementBonus>();
}

void AirControlAbility::OnJumped() {
  _animator->CrossFade(animJumpState, animTransition, animOffset);
  if (foundation::MasterAudio::Global) foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::Jump);
}

void AirControlAbility::OnFell() {
  _animator->CrossFade(animFallState, animTransition, animOffset);
  // The fall goes on the way the character faces, wherever the stick points.
  const engine::Quat view = _camera.Rotation();
  const engine::Vec3 facing = Object().Forward();
  // Replaces the stick input taken at the start with the facing as the camera sees it. With a
  // level camera, facing along the view gives (0, 1) and facing to its right gives (1, 0).
  _startInput = {glm::dot(view * engine::kRight, facing), glm::dot(engine::Flat(view * engine::kForward), facing)};
}

}  // namespace character
