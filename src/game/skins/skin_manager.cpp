/*
 * Joins the skin catalogue, the saved ownership and selection, and the applier that shows the
 * player's skin. Selecting and loading both end in that applier, so it must have registered itself
 * in playerSkin first. Buying touches only the save and the tracking.
 */
#include "game/skins/skin_manager.h"

#include "engine/core/random.h"
#include "foundation/save/save_data_manager.h"
#include "game/tracking/master_tracking.h"

namespace game {

using catalog::SkinData;
using foundation::SaveDataManager;

void SkinManager::LoadSkin() {
  const SkinData* skin = GetSkinCurrent();
  if (!skin) return;
  // The ids differ only when the saved id is not in the catalogue and the default was returned
  // instead. Unlocking it as well keeps the selected skin an owned one.
  if (skin->id != SaveDataManager::Global->GetCurrentSkin()) {
    UnLockSkin(*skin);
    SaveDataManager::Global->SetCurrentSkin(skin->id);
  }
  playerSkin->ApplySkin(skin);
}

void SkinManager::LoadSkin(SkinApplier& applier, int index) const {
  if (const SkinData* skin = skinDatabase->GetByIndex(index)) applier.ApplySkin(skin);
}

bool SkinManager::BuySkin(const SkinData& skin) {
  SaveDataManager& save = *SaveDataManager::Global;
  // Ownership is tested first, so a skin that is already owned costs no gold.
  if (save.IsSkinUnlocked(skin.id) || !save.SubtractGold(skin.goldValue)) return false;
  UnLockSkin(skin);
  // The event carries the skin's position in the catalogue, not its id.
  if (!skin.isDefault) MasterTracking::Global().BuycharacterID(std::to_string(skinDatabase->GetSkinIndex(&skin)));
  return true;
}

void SkinManager::SelectSkin(std::string_view skinId) {
  const SkinData* skin = skinDatabase->GetById(skinId);
  if (!skin || !SaveDataManager::Global->IsSkinUnlocked(skinId)) return;
  SaveDataManager::Global->SetCurrentSkin(skinId);
  playerSkin->ApplySkin(skin);
}

void SkinManager::UnLockSkin(const SkinData& skin) { SaveDataManager::Global->UnlockSkin(skin.id); }

void SkinManager::UnLockAllSkin() {
  for (const SkinData& skin : skinDatabase->skins) UnLockSkin(skin);
}

const SkinData* SkinManager::GetRandomSkin() const {
  return skinDatabase->GetByIndex(static_cast<int>(engine::Random().Index(skinDatabase->skins.size())));
}

const SkinData* SkinManager::GetSkinCurrent() const {
  const SkinData* saved = skinDatabase->GetById(SaveDataManager::Global->GetCurrentSkin());
  return saved ? saved : skinDatabase->GetDefault();
}

}  // namespace game
