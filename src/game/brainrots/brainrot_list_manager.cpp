/*
 * Files brainrots under the rarity in their definition and looks up zone spawners by rarity.
 * OnCreate builds the lists once, and Register and Unregister both reach theirs through ListOf. A
 * brainrot's definition must therefore keep its rarity between the two calls, or the brainrot
 * would stay behind in its old list.
 */
#include "game/brainrots/brainrot_list_manager.h"

#include <fmt/format.h>

#include "foundation/singletons/singleton.h"
#include "game/spawners/brainrot_zone_spawner.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {

using catalog::BrainrotRarity;

void BrainrotListManager::OnCreate() {
  if (!foundation::ClaimSlotForGood(Instance, *this)) return;
  // The index doubles as the enum value, so a rarity beyond the name table gets no list, and
  // Register then ignores its brainrots.
  for (size_t i = 0; i < catalog::kRarityNames.size(); ++i) rarityLists.push_back({static_cast<BrainrotRarity>(i)});
}

void BrainrotListManager::Register(BrainrotControl* brainrot) {
  Brainrots* list = ListOf(brainrot);
  // The count keeps a brainrot that registers twice from being listed twice.
  if (list && std::ranges::count(*list, brainrot) == 0) list->emplace_back(brainrot);
}

void BrainrotListManager::Unregister(BrainrotControl* brainrot) {
  if (Brainrots* list = ListOf(brainrot)) std::erase(*list, brainrot);
}

BrainrotListManager::Brainrots* BrainrotListManager::ListOf(const BrainrotControl* brainrot) {
  return brainrot && brainrot->brainrotSo ? GetByRarity(brainrot->brainrotSo->rarity) : nullptr;
}

BrainrotListManager::BrainrotRarityList* BrainrotListManager::GetList(BrainrotRarity rarity) {
  const auto found = std::ranges::find(rarityLists, rarity, &BrainrotRarityList::rarity);
  return found == rarityLists.end() ? nullptr : &*found;
}

BrainrotListManager::Brainrots* BrainrotListManager::GetByRarity(BrainrotRarity rarity) {
  BrainrotRarityList* entry = GetList(rarity);
  return entry ? &entry->list : nullptr;
}

BrainrotZoneSpawner* BrainrotListManager::GetZoneSpawnerByRarity(BrainrotRarity rarity) const {
  if (zoneSpawners.empty()) return nullptr;
  for (const auto& spawner : zoneSpawners) {
    if (spawner && spawner->brainrotRarity == rarity) return spawner.Get();
  }
  widgets::ToastUIScript::ShowToast(fmt::format("Dont Have Zone Spawner {}", catalog::NameOf(rarity)));
  return nullptr;
}

}  // namespace game
