#pragma once

#include <fmt/format.h>

#include "services/analytics/event_params.h"

namespace game {

/// The game's analytics vocabulary: one operation for each event.
class MasterTracking {
 public:
  static const MasterTracking& Global();

  /// Cuts the name to 40 characters, keeps its letters, digits and underscores, and sends it in lower case.
  void Log(std::string_view message, const services::EventParams& eventParams = {}) const;

  void LoadingStart() const { Log("loading_start"); }
  void LoadingEnd() const { Log("loading_end"); }
  /// Only once for each version of the game.
  void FirstOpenCustom() const;
  void LobbyEnter() const { Log("lobby_enter"); }
  /// Play time, told as levels; each start also wins the level before.
  void StartLevel(int index) const;

  void CatchBrainrot(std::string_view value) const;
  void CatchRarity(std::string_view value) const { Log(fmt::format("catch_rarity_brainrot_{}", value)); }
  void PlaceBrainrot() const { Log("place_brainrot"); }
  void SellBrainrot(std::string_view value) const { Log(fmt::format("sell_brainrot_{}", value)); }
  void StealBrainrot(std::string_view value) const { Log(fmt::format("steal_brainrot_{}", value)); }
  void GetBrainrotReward(std::string_view value) const { Log(fmt::format("get_brainrot_reward_{}", value)); }

  void JoinBaseBot() const { Log("join_base_bot"); }
  void OutBaseBot() const { Log("out_base_bot"); }
  /// Names the zone in which the player was hit.
  void Dead(float positionZ) const;
  void Checkpoint(int value) const { Log(fmt::format("checkpoint_{0}", value)); }
  void RespawnBase() const { Log("respawn_base"); }
  void RespawnContinue() const { Log("respawn_continue"); }
  void Tutorial(std::string_view actionName) const { Log(fmt::format("tut_{}", actionName)); }

  void SkinInventoryEnter() const { Log("skin_inventory_enter"); }
  void SkinInventoryClose() const { Log("skin_inventory_close"); }
  void BuycharacterID(std::string_view id) const { Log(fmt::format("buy_character_{}", id)); }
  void BuycharacterRewardID(std::string_view id) const { Log(fmt::format("buy_character_reward_{}", id)); }

  void SpeedShopEnter() const { Log("speedshop_enter"); }
  void SpeedShopClose() const { Log("speedshop_close"); }
  void BuySpeed(int value) const { Log(fmt::format("buy_speed_{0}", value)); }
  /// Reports the nearest ten from 10 to 100.
  void UserSpeed(int value) const;

  void RebirthUIEnter() const { Log("rebirth_open"); }
  void RebirthUIClose() const { Log("rebirth_close"); }
  void UserRebirth(int value) const { Log(fmt::format("rebirth_{0}", value)); }

  void SettingEnter() const { Log("setting_enter"); }
  void SettingClose() const { Log("setting_close"); }
  void SlowMode(bool value) const { Log(value ? "slowmode_on" : "slowmode_off"); }
};

}  // namespace game
