#pragma once

#include <vector>

#include "character/movers/mover_base.h"
#include "engine/physics/character_collider.h"
#include "engine/physics/physics.h"

namespace character {

/// Moves a character through the `engine::CharacterCollider` on its object, with a velocity and gravity of its own.
class Mover : public MoverBase {
 public:
  bool _useCameraOrientation = true;
  float GroundedOffset = -0.14f;  ///< The centre of the ground test lies this far below the feet.
  bool UseGravity = true;

  using MoverBase::Move;
  void Move(engine::Vec2 moveInput, float targetSpeed, engine::Quat cameraRotation,
            bool rotateCharacter = true) override;
  void Move(engine::Vec3 velocity) override;
  void SetVelocity(engine::Vec3 velocity) override { _velocity = velocity; }
  engine::Vec3 GetVelocity() const override { return _velocity; }
  void EnableGravity() override { UseGravity = true; }
  void DisableGravity() override { UseGravity = false; }
  void SetPosition(engine::Vec3 newPosition) override;
  engine::Collider* GetGroundCollider() const override { return Grounded ? GroundAt(-GroundedOffset) : nullptr; }

 protected:
  void OnCreate() override;
  engine::FrameOrder Order() const override { return engine::FrameOrder::Mover; }
  void OnFrame() override;
  void FollowRootMotion(engine::Vec3 travel) override;

 private:
  void ApplyGravity(float deltaTime);
  void TestGround();
  void SlideOffSteepGround();
  void ForgetUnusedSpeed(float deltaTime);

  engine::Ref<engine::CharacterCollider> _controller;
  engine::Vec3 _velocity = engine::kZero;
  float _stepRise = 0;  ///< The vertical speed by which this frame moves: the mean of that before and after gravity.
  float _terminalVelocity = 53;  ///< Gravity leaves alone whatever rises this fast.
  float _timeoutToResetVars = 0;
  std::vector<engine::Hit> groundHits_;
};

}  // namespace character
