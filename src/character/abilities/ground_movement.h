#pragma once

#include <string>

#include "character/abilities/moving_ability.h"

namespace character {

/// What the walk input does to the speed on the ground.
enum class MovementStyle { HoldToWalk, HoldToRun, DoNothing };

/// Walking and running, as the player and the bots share it. It never stops itself, so give it the lowest priority.
class GroundMovement : public MovingAbility {
 public:
  float walkSpeed = 2;
  float sprintSpeed = 5.3f;
  MovementStyle movementByKey = MovementStyle::HoldToWalk;
  std::string groundedAnimBlendState = "Grounded";

  bool ReadyToRun() override { return _mover->IsGrounded(); }
  void UpdateAbility() override;

  /// Holds the right arm as if round a load, for this frame, while the ability runs. Call it after the animation.
  void UpdateHand();

 protected:
  void OnStartAbility() override;
  void OnStopAbility() override { isHand = false; }

  /// Asked once in every update.
  virtual float SpeedBonus() = 0;
  /// The rotation that the move input is relative to.
  virtual engine::Quat InputFrame() const = 0;

 private:
  static constexpr engine::AnimationId _animIDSpeed = "Speed";

  float BaseSpeed() const;

  engine::Ref<engine::SceneObject> rightShoulderBone;
  engine::Ref<engine::SceneObject> rightLowerBone;
  bool isHand = false;
};

}  // namespace character
