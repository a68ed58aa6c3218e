#pragma once

#include "character/abilities/ground_movement.h"
#include "character/abilities/movement_bonus.h"
#include "character/camera/view.h"

namespace character {

/// The player's walk and run: relative to the camera, and as much faster as the upgrades allow.
class Locomotion : public GroundMovement {
 protected:
  void OnCreate() override;
  float SpeedBonus() override { return upgrade ? upgrade->SpeedValue() : 0; }
  engine::Quat InputFrame() const override { return _camera.Rotation(); }

 private:
  engine::Ref<IMovementBonus> upgrade;
  View _camera;
};

}  // namespace character
