/*
 * Lowers a grounded character over an edge in two stages: a short slide to where the animation
 * starts, then root motion matched to the hanging pose on the ledge. CanDrop stores the edge that
 * both stages aim for, so it has to succeed before the ability starts. Collision is off from start
 * to stop.
 */
#include "character/climbing/drop_to_climb.h"

namespace character {
namespace {

using engine::Vec3;

constexpr float kEdgeReach = 1;
constexpr float kSameSide = 0.3f;
constexpr float kMatchStart = 0.4f;

}  // namespace

void DropToClimb::OnCreate() {
  TraversalAbility::OnCreate();
  _climb = Object().Get<ClimbAbility>();
}

bool DropToClimb::ReadyToRun() {
  // CanDrop comes last, so its casts run only when the cheaper conditions hold.
  return _mover->IsGrounded() && (_action->walk || !holdWalkButtonToDrop) && IsSteering(_action->move) && CanDrop();
}

// The probe starts in the air beyond the edge, just below the feet, and meets the platform's face from outside.
bool DropToClimb::CanDrop() {
  const Vec3 ahead = _mover->GetRelativeInput(_action->move);
  // Lowered by the sphere's own radius, so that its top is level with the character's position and
  // it passes below the platform's surface.
  const Vec3 start = Object().Position() + engine::kDown * SphereCastRadius + ahead;
  const auto face = ProbeOn(ClimbLayerMask).Cast(engine::Shape::Sphere(start, SphereCastRadius), -ahead, kEdgeReach);
  if (!face) return false;

  _hit = *face;
  // A grab point replaces the hit only if it faces roughly the same way, within about 72 degrees,
  // so one round a corner is not used.
  if (const auto* grabPoint = GrabPointFor(_hit);
      grabPoint && glm::dot(grabPoint->Forward(), _hit.normal) > kSameSide) {
    _hit.point = grabPoint->Position();
    _hit.normal = grabPoint->Forward();
  }
  return _climb->PositionFreeToClimb(_hit, _hit);
}

void DropToClimb::OnStartAbility() {
  _startPosition = Object().Position();
  _startRotation = Object().Rotation();
  // Against the normal is inwards, onto the platform: 0.5 back from the edge by default, at the
  // height the character already has.
  _targetPosition = AtHeight(_hit.point - _hit.normal * DistanceOnLedgeToDrop, _startPosition.y);
  _targetRotation = _mover->GetRotationFromDirection(_hit.normal);
  // A smooth time of 0.1 s makes a step of 10 per second.
  _positionStep = 1 / positionSmoothTime;
  _weightPosition = 0;
  _setTransformOnStart = true;

  SetAnimationState(DropAnimationState);
  _mover->StopRootMotion();
  _capsule->DisableCollision();
}

void DropToClimb::UpdateAbility() {
  // Root motion has to wait for the slide, or both would move the character at once.
  if (_setTransformOnStart) return Slide();

  _mover->ApplyRootMotion(engine::kOne, /*applyRotation=*/true);
  // The progress is read only after the transition, when it belongs to the drop animation.
  if (_animator->InTransition()) return;
  if (AnimationHasReached(kFinished)) return StopAbility();
  // One match is requested and left to run; asking again each frame would be redundant.
  if (_animator->IsMatchingTarget()) return;
  _animator->MatchTarget(
      {.target = _climb->PoseOnLedge({_hit, _hit}), .rotationWeight = 1, .start = kMatchStart, .end = kFinished});
}

void DropToClimb::Slide() {
  Object().SetPose(AdvanceBlend({_startPosition, _startRotation}, {_targetPosition, _targetRotation}, _weightPosition,
                                _positionStep));
  _setTransformOnStart = _weightPosition < 1;
}

void DropToClimb::OnStopAbility() {
  _mover->StopRootMotion();
  _capsule->EnableCollision();
  // Gravity has built up speed all the while, which would tear the character from the edge before it can catch it.
  _mover->StopMovement();
}

}  // namespace character
