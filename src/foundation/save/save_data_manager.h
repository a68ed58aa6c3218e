#pragma once

#include "engine/scene/component.h"
#include "foundation/save/save_data.h"

namespace foundation {

/// Holds the live record and announces its changes on the event bus. The record reaches storage when a skin is
/// unlocked or selected, at a pause and at the quit.
class SaveDataManager : public engine::Component {
 public:
  static constexpr std::string_view SaveKey = "SaveData_v100";
  /// A stored text that is not a record, or one with a damaged member, is kept under this key followed by "_1",
  /// "_2" and so on: the first number that is free, or that already holds the same text.
  static constexpr std::string_view kDamagedKey = "SaveData_v100_damaged";

  static inline engine::Ref<SaveDataManager> Global;

  /// A damaged member costs only itself; the stored text is then kept aside, and so is one that is not a record.
  void LoadData();
  /// Also flushes every other preference.
  void SaveData();

  foundation::SaveData& GetSaveData() { return saveData; }
  SettingData& GetSetting() { return saveData.settingData; }
  SkinSave& GetSkinSave() { return saveData.skinSave; }
  WarehouseData& GetWarehouse() { return saveData.playerData.warehouseData; }

  const Money& GetGold() const { return saveData.playerData.gold; }
  /// Gold stops at the largest amount, either way, that a stored record can hold.
  void AddGold(const Money& amount);
  /// False, with no change, when there is not enough.
  bool SubtractGold(const Money& amount);

  int GetLevelSpeed() const { return saveData.playerData.lvSpeed; }
  int GetLevelJump() const { return saveData.playerData.lvJump; }
  int GetLevelRebirth() const { return saveData.playerData.lvRebirth; }
  /// Each sets the level to `lv`.
  void UpgradeSpeed(int lv);
  void UpgradeJump(int lv);
  void UpgradeRebirth(int lv);

  float GetCameraZoom() const { return saveData.settingData.zoomCamera; }
  bool GetMusic() const { return saveData.settingData.musicEnabled; }
  bool GetSfx() const { return saveData.settingData.sfxEnabled; }
  bool GetVibration() const { return saveData.settingData.vibrationEnabled; }
  void SetCameraZoom(float value);
  void SetMusic(bool on) { saveData.settingData.musicEnabled = on; }
  void SetSfx(bool on) { saveData.settingData.sfxEnabled = on; }
  void SetVibration(bool on) { saveData.settingData.vibrationEnabled = on; }

  bool IsSkinUnlocked(std::string_view skinId) const;
  void UnlockSkin(std::string_view skinId);
  const std::string& GetCurrentSkin() const { return saveData.skinSave.currentSkinId; }
  /// Ignores a skin that is not unlocked.
  void SetCurrentSkin(std::string_view skinId);

  bool IsCompleteTutorial() const { return saveData.tutorialData.completeTutorial; }
  int GetCurrentStep() const { return saveData.tutorialData.step; }
  void NextStepTutorial();
  void CompleteTutorial();
  /// Back to the first step, unless the tutorial is complete.
  void ResetTutorial();

 protected:
  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { SaveData(); }

 private:
  /// Returns the key.
  static std::string KeepAside(const std::string& text);

  foundation::SaveData saveData;
};

}  // namespace foundation
