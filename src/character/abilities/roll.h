#pragma once

#include "character/abilities/moving_ability.h"
#include "character/camera/view.h"

namespace character {

/// Rolls where the stick points, or straight ahead, for the length of the animation.
class Roll : public MovingAbility {
 public:
  float rollSpeed = 7;
  float capsuleHeightOnRoll = 1;

  bool ReadyToRun() override { return _action->roll && _mover->IsGrounded(); }
  void UpdateAbility() override;

 protected:
  void OnStartAbility() override;
  void OnStopAbility() override { _capsule->ResetCapsuleSize(); }

 private:
  engine::Vec3 _rollDirection = engine::kForward;
  float _targetRotation = 0;
  View _camera;
};

}  // namespace character
