#pragma once

#include <string>

#include "character/abilities/moving_ability.h"
#include "character/camera/view.h"

namespace character {

/// Walks in any direction while facing where the camera looks, as long as the zoom input is held.
class Strafe : public MovingAbility {
 public:
  float strafeWalkSpeed = 2;
  std::string strafeAnimState = "Strafe";
  std::string horizontalAnimFloat = "Horizontal";
  std::string verticalAnimFloat = "Vertical";

  bool ReadyToRun() override { return _mover->IsGrounded() && _action->zoom; }
  void UpdateAbility() override;

 protected:
  void OnStartAbility() override;

 private:
  View _camera;
  engine::AnimationId _animHorizontalID;
  engine::AnimationId _animVerticalID;
};

}  // namespace character
