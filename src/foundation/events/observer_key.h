#pragma once

#include <string_view>

namespace foundation {

/// The topics of the event bus. Those without a note carry no data.
struct ObserverKey {
  static constexpr std::string_view GoldKey = "Gold";
  static constexpr std::string_view UpgradeSpeedKey = "Upgrade_Speed";
  static constexpr std::string_view UpgradeJumpKey = "Upgrade_Jump";
  static constexpr std::string_view UpgradeRebirthKey = "Upgrade_Rebirth";
  static constexpr std::string_view UpgradeSlowModeKey = "Slow_Mode";   ///< bool: slow mode is on.
  static constexpr std::string_view ZoomCameraKey = "Zoom_Camera";      ///< float: the new zoom.
  static constexpr std::string_view RevivePlayerKey = "Revive_Player";  ///< The checkpoint, or nothing for the base.
  static constexpr std::string_view CompleteTutorial = "CompleteTutorial";
  static constexpr std::string_view PlayerDead = "Player_Dead";
  static constexpr std::string_view CarryWorldBrainrot = "Carry_World_Brainrot";
  static constexpr std::string_view StopCarryWorldBrainrot = "Stop_Carry_World_Brainrot";
};

}  // namespace foundation
