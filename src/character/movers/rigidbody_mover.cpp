/*
 * Drives a physics body by writing its velocity, and leaves the vertical part to gravity while
 * that is on. Steering and root motion both end in SetVelocity, and while root motion is on, stick
 * steering only turns the character and feeds the animator. OnPhysicsStep refreshes Grounded at
 * the physics rate, so callers read the result of the last step.
 */
#include "character/movers/rigidbody_mover.h"

#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace character {
namespace {

using engine::Vec3;

// Standing bodies keep a slight downward speed, but do not build up a fall.
constexpr float kFastestGroundedFall = -2;

}  // namespace

void RigidbodyMover::OnCreate() {
  _rigidbody = Object().Get<engine::RigidBody>();
  _brain = engine::Shared<engine::CameraRig>();
  UseCapsule(*engine::Ref<engine::CapsuleCollider>(Object().Get<engine::CapsuleCollider>()));
  // Gravity is read once here and set for the whole physics world, so the mover created last
  // decides it.
  engine::Physics().gravity = engine::kUp * Gravity;
}

void RigidbodyMover::Move(engine::Vec2 moveInput, float targetSpeed, engine::Quat cameraRotation,
                          bool rotateCharacter) {
  const Vec3 overGround = Steer({.input = moveInput,
                                 .targetSpeed = targetSpeed,
                                 .frameYaw = HeadingOf(cameraRotation),
                                 .turn = rotateCharacter && !UsesRotationRootMotion(),
                                 .actualVelocity = GetVelocity(),
                                 .proportional = false});
  // The present vertical speed is written back, or steering would cancel a jump or a fall.
  if (!UsesRootMotion()) SetVelocity({overGround.x, GetVelocity().y, overGround.z});
}

void RigidbodyMover::Move(Vec3 velocity) {
  if (_rigidbody->useGravity) velocity.y = GetVelocity().y;
  SetVelocity(velocity);
}

void RigidbodyMover::SetPosition(Vec3 newPosition) {
  // The body is placed one physics step of travel beyond newPosition; only at zero velocity is it
  // put exactly there.
  _rigidbody->SetPosition(newPosition + GetVelocity() * engine::kPhysicsStep);
}

float RigidbodyMover::GetSafeCameraYaw(engine::Vec2 moveInput) {
  if (_brain->IsBlending()) {
    if (!_isYawLocked) _lockedCameraYaw = _mainCamera.Yaw();
    _isYawLocked = true;
    return _lockedCameraYaw;
  }
  // If the stick stays pushed after a blend, the lock remains and the next blend returns the same
  // old yaw.
  if (!IsSteering(moveInput)) _isYawLocked = false;
  return _mainCamera.Yaw();
}

void RigidbodyMover::OnPhysicsStep() {
  // With a radius of 0.28 the sphere starts with its lowest point 0.28 above the feet, clear of
  // the floor. A reach of 0.14 + 0.28 = 0.42 then takes that point to 0.14 below them.
  const auto probe = engine::Shape::Sphere(_rigidbody->Position() + engine::kUp * (2 * GroundedRadius), GroundedRadius);
  const float reach = GroundedCheckDistance + GroundedRadius;
  Grounded = engine::Physics().Cast(probe, engine::kDown, reach, {GroundLayers, engine::Triggers::Ignore}).has_value();

  float& rise = _rigidbody->velocity.y;
  if (_rigidbody->useGravity && Grounded) rise = std::max(rise, kFastestGroundedFall);
}

void RigidbodyMover::FollowRootMotion(Vec3 travel) {
  // Travel of 0.1 in a frame of 0.02 seconds becomes a speed of 5. A frame of zero length is
  // skipped, as it would divide by zero.
  if (engine::Time().delta > 0) Move(travel / engine::Time().delta);
}

}  // namespace character
