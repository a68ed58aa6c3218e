#pragma once

#include "character/abilities/air_movement.h"
#include "character/abilities/movement_bonus.h"
#include "character/camera/view.h"

namespace character {

/// The player's jump and fall: relative to the camera, with the upgrades' bonuses, animated and heard.
class AirControlAbility : public AirMovement {
 public:
  float animTransition = 0.25f;  ///< Seconds.
  float animOffset = 0.24f;      ///< Seconds into the clip at which a jump or a fall begins.

 protected:
  void OnCreate() override;
  float SpeedBonus() override { return upgrade ? upgrade->SpeedValue() : 0; }
  float JumpBonus() const override { return upgrade ? upgrade->JumpValue() : 0; }
  engine::Quat InputFrame() const override { return _camera.Rotation(); }
  void OnJumped() override;
  void OnFell() override;
  void OnSteered() override { TurnIntoFlight(); }

 private:
  engine::Ref<IMovementBonus> upgrade;
  View _camera;
};

}  // namespace character
