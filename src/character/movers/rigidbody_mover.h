#pragma once

#include "character/movers/mover_base.h"
#include "engine/camera/camera_rig.h"
#include "engine/physics/rigid_body.h"

namespace character {

/// Moves a character through the rigid body and the capsule collider on its object. Its `Gravity` becomes the gravity
/// of all rigid bodies.
class RigidbodyMover : public MoverBase {
 public:
  float GroundedCheckDistance = 0.14f;

  using MoverBase::Move;
  void Move(engine::Vec2 moveInput, float targetSpeed, engine::Quat cameraRotation,
            bool rotateCharacter = true) override;
  void Move(engine::Vec3 velocity) override;
  void SetVelocity(engine::Vec3 velocity) override { _rigidbody->velocity = velocity; }
  engine::Vec3 GetVelocity() const override { return _rigidbody->velocity; }
  void EnableGravity() override { _rigidbody->useGravity = true; }
  void DisableGravity() override { _rigidbody->useGravity = false; }
  void SetPosition(engine::Vec3 newPosition) override;
  engine::Collider* GetGroundCollider() const override { return Grounded ? GroundAt(-GroundedCheckDistance) : nullptr; }

  /// The camera's yaw, held still during a blend between cameras so that the blend does not steer the character.
  /// The next blend holds a fresh yaw only after the stick has been let go.
  float GetSafeCameraYaw(engine::Vec2 moveInput);

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void FollowRootMotion(engine::Vec3 travel) override;

 private:
  engine::Ref<engine::RigidBody> _rigidbody;
  engine::Ref<engine::CameraRig> _brain;
  float _lockedCameraYaw = 0;
  bool _isYawLocked = false;
};

}  // namespace character
