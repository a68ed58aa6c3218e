/*
 * Runs a flight from take-off to landing. The start chooses a jump or a fall, which sets the
 * speed; each update then lets the input trail the stick, moves the character and stops the
 * ability once it is grounded. Subclasses supply the bonuses and the frame of the input, and may
 * replace `_startInput` in their start hook.
 */
#include "character/abilities/air_movement.h"

#include "character/probe.h"
#include "engine/core/damping.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace character {
namespace {

constexpr float kRunningSpeed = 3.5f;  ///< Whoever leaves an edge faster than this flies at the full air speed.
constexpr float kStandingInput = 0.1f;
constexpr float kNoticeableLanding = -3;
constexpr float kWallClearance = 0.9f;  ///< Of the radius, so that a wall beside the character does not count.

}  // namespace

void AirMovement::OnCreate() {
  MovingAbility::OnCreate();
  // Must be read before a stance lowers the capsule, since `HasRoomToStand` measures against it.
  _standingHeight = _capsule->GetCapsuleHeight();
}

void AirMovement::OnStartAbility() {
  // Comes first, because `Jump` normalizes it and `OnFell` may replace it.
  _startInput = _action->move;
  _hardLanding = false;
  _action->jump && _mover->IsGrounded() ? Jump() : Fall();
}

void AirMovement::Jump() {
  engine::Vec3 velocity = _mover->GetVelocity();
  // Follows from v² = 2gh with a negative gravity: a height of 1.2 at -9.81 takes a speed of about
  // 4.85. The horizontal velocity is kept.
  velocity.y = std::sqrt(-2 * (jumpHeight + JumpBonus()) * _mover->GetGravity());
  _mover->SetVelocity(velocity);
  _startSpeed = speedOnAir;
  if (glm::length(_startInput) > kStandingInput) _startInput = engine::Normalized(_startInput);
  OnJumped();
}

void AirMovement::Fall() {
  const float speed = glm::length(engine::Flat(_mover->GetVelocity()));
  // Leaving an edge at 2 goes on at 2; leaving it at 4 flies at `speedOnAir`, 6 by default.
  _startSpeed = speed > kRunningSpeed ? speedOnAir : speed;
  OnFell();
}

bool AirMovement::HasRoomToStand() const {
  const float height = _capsule->GetCapsuleHeight();
  if (height >= _standingHeight) return true;
  const auto above =
      CapsuleAbove(Object().Position(), height / 2, _standingHeight, _capsule->GetCapsuleRadius() * kWallClearance);
  return !engine::Physics().FirstOverlap(above, {obstaclesMask, engine::Triggers::Ignore});
}

void AirMovement::UpdateAbility() {
  if (_hardLanding) return LandHard();

  // A fresh jump is still near the ground, but then it is too early for the stop to be accepted.
  if (_mover->IsGrounded()) StopAbility();
  // This also runs in the update that stops the ability, so the landing frame still moves.
  _startInput = engine::SmoothDamp(_startInput, _action->move, _inputVel, airControl, engine::Time().delta);
  _mover->Move(_startInput, _startSpeed + SpeedBonus(), InputFrame(), /*rotateCharacter=*/false);
  OnSteered();
}

void AirMovement::LandHard() {
  _mover->ApplyRootMotion(engine::kOne);
  if (HasFinishedAnimation(animHardLandState)) StopAbility();
}

void AirMovement::TurnIntoFlight() {
  if (!IsSteering(_action->move)) return;
  // The input's heading is relative to its frame, so the two add up to a heading in the world.
  _targetRotation = HeadingOf(_startInput) + HeadingOf(InputFrame());
  const float yaw = engine::SmoothDampAngle(HeadingOf(Object().Rotation()), _targetRotation, _angleVel, airControl,
                                            engine::Time().delta);
  Object().SetRotation(engine::YawRotation(yaw));
}

void AirMovement::OnStopAbility() {
  // Only a downward speed above 3 counts, so a small step down raises nothing.
  if (_mover->IsGrounded() && !_hardLanding && _mover->GetVelocity().y < kNoticeableLanding) OnLanded.Raise();
  _hardLanding = false;
  _mover->StopRootMotion();
}

}  // namespace character
