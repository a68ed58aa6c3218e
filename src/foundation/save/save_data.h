#pragma once

#include "foundation/money/money.h"
#include "foundation/save/warehouse_data.h"

namespace foundation {

/// No speed, jump or rebirth level lies beyond this: a price takes one step of arithmetic for each level.
inline constexpr int kHighestLevel = 100'000;
/// Five times the digits of the price at the highest level. Writing a far longer amount would stall the save.
inline constexpr size_t kLongestGold = 20'000;

struct PlayerData {
  Money gold;
  WarehouseData warehouseData;
  int lvSpeed = 0;
  int lvRebirth = 0;
  int lvJump = 0;

  bool operator==(const PlayerData&) const = default;
};

struct SettingData {
  bool musicEnabled = true;
  bool sfxEnabled = true;
  bool vibrationEnabled = true;
  float zoomCamera = 0.5f;

  bool operator==(const SettingData&) const = default;
};

struct SkinSave {
  std::vector<std::string> unlockedSkins;  ///< In the order they were unlocked.
  std::string currentSkinId;               ///< Empty while none is selected.

  bool operator==(const SkinSave&) const = default;
};

struct TutorialData {
  int step = 0;
  bool completeTutorial = false;

  bool operator==(const TutorialData&) const = default;
};

/// All of the player's progress.
struct SaveData {
  int level = 1;  ///< Counts play time for the analytics.
  PlayerData playerData;
  SettingData settingData;
  SkinSave skinSave;
  TutorialData tutorialData;

  static SaveData NewGame();
  /// Missing members take their new-game values. A damaged member (one with an ill-formed byte among them) takes the
  /// nearest value that the game could have saved, or else its new-game value, and is described in `mended`. Throws an
  /// `engine::DataError` for a text that is not JSON, not an object, or an object with none of the record's members.
  static SaveData FromJson(std::string_view text, std::vector<std::string>* mended = nullptr);
  std::string ToJson() const;

  bool operator==(const SaveData&) const = default;
};

}  // namespace foundation
