/*
 * Builds one clickable cell for each catalogue entry and, on a click, passes that entry to the
 * spawner of the rarity picked in the drop-down. Cells keep a pointer to their entry, so the
 * catalogue must outlive the list.
 */
#include "game/panels/cheat_brainrot_spawn_ui.h"

#include "game/brainrots/brainrot_list_manager.h"
#include "game/spawners/brainrot_zone_spawner.h"

namespace game {

void CheatBrainrotItem::Init(const catalog::BrainrotSO& brainrot, CheatBrainrotSpawnUI& list) {
  data = &brainrot;
  cheatBrainrotSpawnUI = list;
  icon->picture = brainrot.sprite;
  nameText->SetText(brainrot.displayName);
}

void CheatBrainrotItem::OnClick() { cheatBrainrotSpawnUI->Spawn(data); }

void CheatBrainrotSpawnUI::OnStart() {
  rarityDropdown->SetOptions({catalog::kRarityNames.begin(), catalog::kRarityNames.end()});
  // The option's index is cast straight to the enum, so the names must stand in the enum's order,
  // starting from zero.
  rarityDropdown->onValueChanged.Add(
      this, [this](int index) { selectedRarity = static_cast<catalog::BrainrotRarity>(index); });
  SpawnAllBrainrot();
}

void CheatBrainrotSpawnUI::SpawnAllBrainrot() {
  for (engine::SceneObject* entry : contentRoot->Children()) entry->Destroy();
  for (const catalog::BrainrotSO& brainrot : listDataSO->allBrainrot) {
    engine::Instantiate(itemPrefab, contentRoot.Get()).Get<CheatBrainrotItem>()->Init(brainrot, *this);
  }
}

void CheatBrainrotSpawnUI::Spawn(const catalog::BrainrotSO* data) {
  if (!data || !BrainrotListManager::Instance) return;
  // The zone follows the drop-down, not the entry's own rarity. Without a spawner for it the panel
  // stays open.
  BrainrotZoneSpawner* spawner = BrainrotListManager::Instance->GetZoneSpawnerByRarity(selectedRarity);
  if (!spawner) return;
  spawner->SpawnByData(data);
  panelCheatBrainrot->SetActive(false);
}

}  // namespace game
