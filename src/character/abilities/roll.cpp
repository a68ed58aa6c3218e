/*
 * Fixes the direction once at the start and holds it, so the stick cannot bend a roll under way;
 * meanwhile the body turns towards that heading by a share of the rest.
 */
#include "character/abilities/roll.h"

#include "character/frame_share.h"
#include "engine/core/time.h"

namespace character {
namespace {

constexpr float kTurnShare = 0.1f;  ///< Of the remaining turn, in each frame at 60 frames a second.
constexpr float kFinishedShare = 0.95f;

}  // namespace

void Roll::OnStartAbility() {
  _animator->CrossFade("Roll", kUsualFade);
  SetCapsuleHeight(capsuleHeightOnRoll);
  // The stick's heading counts from the camera's yaw, while the body's is already in the world.
  _targetRotation =
      IsSteering(_action->move) ? HeadingOf(_action->move) + _camera.Yaw() : HeadingOf(Object().Rotation());
  _rollDirection = engine::YawRotation(_targetRotation) * engine::kForward;
}

void Roll::UpdateAbility() {
  _mover->Move(_rollDirection * rollSpeed);
  Object().SetRotation(engine::Nlerp(Object().Rotation(), engine::YawRotation(_targetRotation),
                                     ShareOfFrame(kTurnShare, engine::Time().delta)));
  if (AnimationHasReached(kFinishedShare)) StopAbility();
}

}  // namespace character
