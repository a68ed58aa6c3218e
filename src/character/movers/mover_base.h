#pragma once

#include "character/camera/view.h"
#include "character/movers/mover_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"

namespace character {

/// What the two movers share: gathering speed, turning, the capsule and the root-motion switch.
class MoverBase : public engine::Component, public IMover, public ICapsule {
 public:
  float RotationSmoothTime = 0.12f;  ///< Seconds.
  float SpeedChangeRate = 10;
  bool Grounded = true;  ///< The result of the last ground test.
  float GroundedRadius = 0.28f;
  engine::LayerMask GroundLayers{engine::Layer::Default};
  float Gravity = -15;

  using IMover::Move;
  void Move(engine::Vec2 moveInput, float targetSpeed, bool rotateCharacter = true) override;
  void StopMovement() override;
  /// The ground that the body still covers, after the frame under way, once its steering lets go.
  float CoastDistance() const;
  float GetGravity() const override { return Gravity; }
  engine::Quat GetRotationFromDirection(engine::Vec3 direction) const override;
  bool IsGrounded() const override { return Grounded; }
  void ApplyRootMotion(engine::Vec3 multiplier, bool applyRotation = false) override;
  void StopRootMotion() override;
  engine::Vec3 GetRelativeInput(engine::Vec2 input) const override { return _mainCamera.ToWorld(input); }

  void SetCapsuleSize(float newHeight, float newRadius) override;
  void ResetCapsuleSize() override { SetCapsuleSize(_initialCapsuleHeight, _initialCapsuleRadius); }
  float GetCapsuleHeight() const override { return _capsule->Height(); }
  float GetCapsuleRadius() const override { return _capsule->Radius(); }
  void EnableCollision() override { _capsule->SetEnabled(true); }
  void DisableCollision() override { _capsule->SetEnabled(false); }

 protected:
  /// One frame's steering.
  struct Steering {
    engine::Vec2 input;
    float targetSpeed;
    float frameYaw;  ///< The heading that the input's forward stands for.
    bool turn;
    engine::Vec3 actualVelocity;
    /// Whether a half-pushed stick also halves the animation's pace, and the speed once it is near the full target.
    bool proportional;
  };

  void UseCapsule(engine::CapsuleCollider& capsule);
  void OnStart() override;

  /// Turns the character and feeds the animation; returns the velocity over the ground.
  engine::Vec3 Steer(const Steering& steering);
  /// Forgets the speed that steering has built up.
  void ResetSpeed();
  /// The ground that a sphere of the capsule's radius touches, that far above the feet.
  engine::Collider* GroundAt(float height) const;

  bool UsesRootMotion() const { return _useRootMotion; }
  bool UsesRotationRootMotion() const { return _useRotationRootMotion; }
  /// Moves the body by what the animation travelled in this frame, multiplier included.
  virtual void FollowRootMotion(engine::Vec3 travel) = 0;

  engine::Ref<engine::Animator> _animator;
  View _mainCamera;

 private:
  static constexpr engine::AnimationId _animIDSpeed = "Speed";
  static constexpr engine::AnimationId _animIDMotionSpeed = "Motion Speed";

  void UpdateSpeed(const Steering& steering, float magnitude);
  void Turn(const Steering& steering);
  void ShowSpeed(float speed, float motionSpeed);
  void OnRootMotion();

  engine::Ref<engine::CapsuleCollider> _capsule;
  bool _hasAnimator = false;
  float _initialCapsuleHeight = 2;
  float _initialCapsuleRadius = 0.28f;
  float _speed = 0;
  float _animationBlend = 0;
  float _targetRotation = 0;
  float _rotationVelocity = 0;
  bool _useRootMotion = false;
  bool _useRotationRootMotion = false;
  engine::Vec3 _rootMotionMultiplier = engine::kOne;
};

}  // namespace character
