/*
 * Starts from a rising jump inside a marked volume, slides the body onto the wall by a blend from
 * start to target pose, then runs on until the animation is nearly over. The trigger found by the
 * readiness check supplies the direction throughout the run.
 */
#include "character/abilities/wall_run.h"

namespace character {
namespace {

constexpr float kSlowestRise = 1;
constexpr float kLeavingWall = 0.5f;
constexpr float kAlongRun = 0.1f;

}  // namespace

bool WallRun::ReadyToRun() { return !_mover->IsGrounded() && _mover->GetVelocity().y > kSlowestRise && FoundWall(); }

bool WallRun::FoundWall() {
  const engine::Vec3 forward = Object().Forward();
  for (const engine::Collider* collider : engine::Physics().AllOverlaps(BodyAt(Object().Position()), {wallRunMask})) {
    WallRunTrigger* wall = collider->Object().Get<WallRunTrigger>();
    // Rejects a runner who heads within 60 degrees of straight out of the wall; one who runs
    // parallel to it gives 0 and passes.
    if (!wall || glm::dot(wall->WallContact().Forward(), forward) >= kLeavingWall) continue;
    // The heading must also lie within about 84 degrees of the run's direction.
    if (glm::dot(wall->WallMoveDirection(), forward) <= kAlongRun) continue;
    _wall = wall;
    return true;
  }
  return false;
}

void WallRun::OnStartAbility() {
  const engine::SceneObject& contact = _wall->WallContact();
  _startPos = Object().Position();
  _startRot = Object().Rotation();
  _targetPos = AtHeight(contact.Position() + contact.Forward() * offsetFromWall, _startPos.y);
  _targetRot = engine::LookRotation(_wall->WallMoveDirection());
  _step = 1 / smoothnessTime;
  _weight = 0;

  _mover->DisableGravity();
  SetAnimationState(wallRunAnimState);
  _animator->SetBool(mirrorBoolParameter, _wall->IsRightMove());
}

void WallRun::UpdateAbility() {
  _mover->Move(_wall->WallMoveDirection() * wallRunSpeed);
  // The end of the animation is not looked at until the slide is complete.
  if (_weight < 1) return PlaceBody(AdvanceBlend({_startPos, _startRot}, {_targetPos, _targetRot}, _weight, _step));
  if (AnimationHasReached(kFinished)) StopAbility();
}

}  // namespace character
