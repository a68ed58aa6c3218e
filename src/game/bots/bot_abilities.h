#pragma once

#include "catalog/upgrade_data_so.h"
#include "character/abilities/air_movement.h"
#include "character/abilities/ground_movement.h"

namespace game {

class BotControl;

/// Gives a bot the speed bonus of a random level, for good.
class BotUpgrade : public engine::Component {
 public:
  const catalog::UpgradeDataSO* upgradeDataSO = nullptr;
  float SpeedValue = 0;

  /// The bonus counts only while the bot is on an errand.
  bool Applies() const;

 protected:
  void OnStart() override;

 private:
  engine::Ref<BotControl> botControl;
};

/// A movement ability as a bot has it: along the world's axes, and faster on an errand.
template <class Movement>
class BotMovement : public Movement {
 protected:
  void OnCreate() override {
    Movement::OnCreate();
    botUpgrade = this->Object().template Get<BotUpgrade>();
  }
  float SpeedBonus() override {
    isSpeedUp = botUpgrade->Applies();
    return isSpeedUp ? botUpgrade->SpeedValue : 0;
  }
  engine::Quat InputFrame() const override { return engine::kNoRotation; }

 private:
  engine::Ref<BotUpgrade> botUpgrade;
  bool isSpeedUp = false;
};

class BotLocomotion : public BotMovement<character::GroundMovement> {};

/// A bot jumps without a bonus, a sound or an animation, and does not turn in the air.
class BotAirControlAbility : public BotMovement<character::AirMovement> {};

}  // namespace game
