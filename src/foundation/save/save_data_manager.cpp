/*
 * Keeps one live record of the player's progress and moves it to and from the preference store as
 * JSON. The component that wins the global slot loads the record at creation. A text that cannot
 * be read, or that needed mending, is also put under a separate key, because the next save
 * overwrites the main one. Changes to gold, levels and zoom touch only the memory and then notify
 * observers, while skin changes, a pause and the quit write the whole record.
 */
#include "foundation/save/save_data_manager.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "foundation/events/observer.h"
#include "foundation/preferences/preference_service.h"

namespace foundation {
namespace {

constexpr int kTutorialSteps = 3;

/// Gold stays where its decimal text, sign and all, is no longer than a stored record may hold.
Money Readable(const Money& gold) {
  // Both limits are 20,000 characters long: that many nines at the top, and a minus sign with
  // 19,999 nines at the bottom. They are static because parsing such long texts for every change
  // of gold would be slow.
  static const Money most = *Money::Parse(std::string(kLongestGold, '9'));
  static const Money least = *Money::Parse("-" + std::string(kLongestGold - 1, '9'));
  return gold > most ? most : gold < least ? least : gold;
}

}  // namespace

void SaveDataManager::OnCreate() {
  // A duplicate fails the claim and has its object destroyed, so it does not read the store.
  if (ClaimSlotForGood(Global, *this)) LoadData();
}

void SaveDataManager::OnAppPause(bool paused) {
  if (paused) SaveData();
}

void SaveDataManager::LoadData() {
  engine::PreferenceStore& store = engine::Preferences();
  // The new game comes first, so that both early returns below leave a complete record: `FromJson`
  // assigns nothing when it throws.
  saveData = foundation::SaveData::NewGame();
  // A stored text with an ill-formed byte is not a preference that the store can keep, but all of it that can be
  // read is still the player's.
  const std::optional<std::string> stored =
      store.Has(SaveKey) ? std::optional(store.GetText(SaveKey)) : store.GetIllFormedText(SaveKey);
  if (!stored) return;

  const std::string& text = *stored;
  std::vector<std::string> mended;
  try {
    saveData = foundation::SaveData::FromJson(text, &mended);
  } catch (const engine::DataError& error) {
    engine::log::Error("{}. It is kept under \"{}\", and a new game starts.", error.what(), KeepAside(text));
    return;
  }
  if (mended.empty()) return;
  // One copy of the text serves every mended member, so it is made once, ahead of the loop.
  const std::string kept = KeepAside(text);
  for (const std::string& member : mended)
    engine::log::Error("{}. The stored text is kept under \"{}\".", member, kept);
}

std::string SaveDataManager::KeepAside(const std::string& text) {
  engine::PreferenceStore& store = engine::Preferences();
  for (int number = 1;; ++number) {
    std::string key = fmt::format("{}_{}", kDamagedKey, number);
    if (!store.Has(key)) {
      store.SetText(key, text);
      return key;
    }
    if (store.GetText(key) == text) return key;  // Kept at an earlier start that ended before the record was written.
  }
}

void SaveDataManager::SaveData() {
  engine::Preferences().SetText(SaveKey, saveData.ToJson());
  // A mobile system may end a paused app without another call, so the text is not left waiting in
  // the store.
  engine::Preferences().Flush();
}

void SaveDataManager::AddGold(const Money& amount) {
  // The new amount is in place before observers hear of it, so a listener that calls `GetGold`
  // reads the clamped sum.
  saveData.playerData.gold = Readable(saveData.playerData.gold + amount);
  Observer::Instance().Notify(ObserverKey::GoldKey);
}

bool SaveDataManager::SubtractGold(const Money& amount) {
  // An exact balance is enough: 100 gold less 100 leaves 0. The change then goes through
  // `AddGold`, which also announces it.
  if (GetGold() < amount) return false;
  AddGold(0 - amount);
  return true;
}

void SaveDataManager::UpgradeSpeed(int lv) {
  saveData.playerData.lvSpeed = lv;
  Observer::Instance().Notify(ObserverKey::UpgradeSpeedKey);
}

void SaveDataManager::UpgradeJump(int lv) {
  saveData.playerData.lvJump = lv;
  Observer::Instance().Notify(ObserverKey::UpgradeJumpKey);
}

void SaveDataManager::UpgradeRebirth(int lv) {
  saveData.playerData.lvRebirth = lv;
  Observer::Instance().Notify(ObserverKey::UpgradeRebirthKey);
}

void SaveDataManager::SetCameraZoom(float value) {
  saveData.settingData.zoomCamera = value;
  Observer::Instance().Notify(ObserverKey::ZoomCameraKey, value);
}

bool SaveDataManager::IsSkinUnlocked(std::string_view skinId) const {
  return std::ranges::count(saveData.skinSave.unlockedSkins, skinId) > 0;
}

void SaveDataManager::UnlockSkin(std::string_view skinId) {
  // Keeps the list free of duplicates and spares a write to storage.
  if (IsSkinUnlocked(skinId)) return;
  saveData.skinSave.unlockedSkins.emplace_back(skinId);
  SaveData();
}

void SaveDataManager::SetCurrentSkin(std::string_view skinId) {
  if (!IsSkinUnlocked(skinId)) return;
  saveData.skinSave.currentSkinId = skinId;
  SaveData();
}

void SaveDataManager::NextStepTutorial() {
  // From step 0, the first two calls give 1 and 2, and the third reaches 3 and completes the
  // tutorial.
  if (++saveData.tutorialData.step >= kTutorialSteps) CompleteTutorial();
}

void SaveDataManager::CompleteTutorial() {
  PreferenceService::Instance()->SetShowResumeAds(true);
  // Set before the notification, so listeners already find the tutorial complete. Storage gets it
  // only with the next save.
  saveData.tutorialData.completeTutorial = true;
  Observer::Instance().Notify(ObserverKey::CompleteTutorial);
}

void SaveDataManager::ResetTutorial() {
  if (!IsCompleteTutorial()) saveData.tutorialData.step = 0;
}

}  // namespace foundation
