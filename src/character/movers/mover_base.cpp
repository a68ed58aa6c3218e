/*
 * Turns stick input into a ground velocity, a facing and animator values for the movers that
 * derive from it. Steer runs the chain: UpdateSpeed eases the speed, Turn the facing, ShowSpeed
 * feeds the animator, and the derived mover applies the returned velocity. UseCapsule has to come
 * before any capsule call, since _capsule is used without a check. Root motion takes another path,
 * from the animator's event through OnRootMotion to FollowRootMotion.
 */
#include "character/movers/mover_base.h"

#include "character/frame_share.h"
#include "engine/core/damping.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace character {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Within this of the target, the speed stops easing and takes its final value.
constexpr float kSpeedBand = 0.1f;

float RoundToThousandths(float value) { return std::nearbyint(value * 1000) / 1000; }

}  // namespace

void MoverBase::UseCapsule(engine::CapsuleCollider& capsule) {
  _capsule = capsule;
  // ResetCapsuleSize goes back to these sizes, so the capsule must still have its full size here.
  _initialCapsuleHeight = capsule.Height();
  _initialCapsuleRadius = capsule.Radius();
}

void MoverBase::OnStart() {
  _animator = Object().Get<engine::Animator>();
  _hasAnimator = static_cast<bool>(_animator);
  if (_hasAnimator) _animator->onRootMotion.Add(this, &MoverBase::OnRootMotion);
}

void MoverBase::Move(Vec2 moveInput, float targetSpeed, bool rotateCharacter) {
  Move(moveInput, targetSpeed, _mainCamera.Rotation(), rotateCharacter);
}

Vec3 MoverBase::Steer(const Steering& steering) {
  const float magnitude = std::min(glm::length(steering.input), 1.0f);
  UpdateSpeed(steering, magnitude);
  if (IsSteering(steering.input)) Turn(steering);
  ShowSpeed(_animationBlend, magnitude);
  // The velocity follows the target heading, not the present facing, so the body moves the new way
  // at once while it still turns. After the stick is released, _targetRotation keeps its last
  // value and the body coasts along it.
  return engine::YawRotation(_targetRotation) * engine::kForward * _speed;
}

void MoverBase::UpdateSpeed(const Steering& steering, float magnitude) {
  const float fullSpeed = IsSteering(steering.input) ? steering.targetSpeed : 0;
  const float wanted = magnitude * fullSpeed;
  const float settled = steering.proportional ? wanted : fullSpeed;
  const float current = glm::length(engine::Flat(steering.actualVelocity));
  const float share = ShareOfSpeedChange(SpeedChangeRate, engine::Time().delta);

  // With a target of 4 and a half-pushed stick, wanted is 2, but the band is measured from 4. A
  // body at 1 eases towards 2; one at 3.95 takes the settled value at once, which is 2 if
  // proportional and otherwise 4.
  const bool easing = std::abs(current - fullSpeed) > kSpeedBand;
  _speed = easing ? RoundToThousandths(engine::Lerp(current, wanted, share)) : settled;
  _animationBlend = engine::Lerp(_animationBlend, settled, share);
}

float MoverBase::CoastDistance() const { return glm::length(engine::Flat(GetVelocity())) * SpeedLag(SpeedChangeRate); }

void MoverBase::Turn(const Steering& steering) {
  _targetRotation = HeadingOf(steering.input) + steering.frameYaw;
  // _rotationVelocity carries the damping from one frame to the next, and advances even when
  // steering.turn is false.
  const float yaw = engine::SmoothDampAngle(HeadingOf(Object().Rotation()), _targetRotation, _rotationVelocity,
                                            RotationSmoothTime, engine::Time().delta);
  if (steering.turn) Object().SetRotation(engine::YawRotation(yaw));
}

void MoverBase::ShowSpeed(float speed, float motionSpeed) {
  if (!_hasAnimator) return;
  _animator->SetFloat(_animIDSpeed, speed);
  _animator->SetFloat(_animIDMotionSpeed, motionSpeed);
}

void MoverBase::ResetSpeed() {
  _speed = 0;
  _animationBlend = 0;
  if (_hasAnimator) _animator->SetFloat(_animIDSpeed, 0);
}

void MoverBase::StopMovement() {
  _speed = 0;
  // This clears the vertical speed as well, so a falling body starts its fall again from rest.
  SetVelocity(engine::kZero);
  ShowSpeed(0, 0);
}

engine::Quat MoverBase::GetRotationFromDirection(Vec3 direction) const {
  return engine::YawRotation(engine::YawOf(direction));
}

engine::Collider* MoverBase::GroundAt(float height) const {
  const auto sphere = engine::Shape::Sphere(Object().Position() + engine::kUp * height, GetCapsuleRadius());
  return engine::Physics().FirstOverlap(sphere, {GroundLayers, engine::Triggers::Ignore});
}

void MoverBase::ApplyRootMotion(Vec3 multiplier, bool applyRotation) {
  _rootMotionMultiplier = multiplier;
  _useRootMotion = true;
  _useRotationRootMotion = applyRotation;
}

void MoverBase::StopRootMotion() {
  _useRootMotion = false;
  _useRotationRootMotion = false;
}

void MoverBase::OnRootMotion() {
  if (!_useRootMotion || !Live()) return;
  // The product is taken axis by axis: a multiplier of {1, 0, 1} drops the vertical travel.
  FollowRootMotion(_animator->DeltaPosition() * _rootMotionMultiplier);
  Object().SetRotation(Object().Rotation() * _animator->DeltaRotation());
}

void MoverBase::SetCapsuleSize(float newHeight, float newRadius) {
  // A height of 0.5 with a radius of 0.3 gives a radius of 0.25. The centre at half the height
  // keeps the feet in place at any size.
  _capsule->SetSize(newHeight, std::min(newHeight / 2, newRadius));
  _capsule->SetCentre(engine::kUp * (newHeight / 2));
}

}  // namespace character
