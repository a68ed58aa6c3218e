#pragma once

#include "character/abilities/moving_ability.h"

namespace character {

/// Walks ducked while the crouch input is held, and for as long as there is no room to stand.
class Crouch : public MovingAbility {
 public:
  engine::LayerMask obstaclesMask;
  float capsuleHeightOnCrouch = 1;
  float speed = 3;

  bool ReadyToRun() override { return ForceCrouchByHeight() || (_mover->IsGrounded() && _action->crouch); }
  void UpdateAbility() override;

 protected:
  void OnCreate() override;
  void OnStartAbility() override;
  void OnStopAbility() override { _capsule->ResetCapsuleSize(); }

 private:
  bool ForceCrouchByHeight() const;

  float _defaultCapsuleHeight = 0;
  float _defaultCapsuleRadius = 0;
};

}  // namespace character
