/*
 * Builds one base from its index and a WarehouseData record. The player's base points at the saved
 * record, so changes made through it reach the save data, while a bot's base fills a record of its
 * own that is thrown away. ShowRecord turns the player's record into visible floors and slots, and
 * slots call back here to keep the record in step with what stands in them.
 */
#include "game/bases/warehouse_control.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/audio/master_audio.h"
#include "foundation/save/save_data_manager.h"
#include "game/bases/game_control.h"
#include "game/bots/bot_control.h"
#include "game/brainrots/brainrot_control.h"
#include "game/player/player_control.h"

namespace game {
namespace {

using foundation::SaveDataManager;
using foundation::WarehouseData;

constexpr int kSlotsOnAFloor = 10;
constexpr float kMarkerDistance = 10;
constexpr int kFewestBotBrainrots = 3;
constexpr int kMostBotBrainrots = 7;

}  // namespace

void WarehouseControl::OnStart() {
  // Everything owner-specific is hidden first; a base given to neither the player nor a bot keeps
  // this look.
  upgradeBase->SetActive(false);
  rebirthBase->SetActive(false);
  avaTag->SetActive(false);
  // Needed before the ownership test below, since IsPlayerBase answers false while this is null.
  gameControl = GameControl::Global;
  for (const auto& slot : slots) slot->Setup(*this);

  if (IsPlayerBase()) {
    SetupBaseForPlayer();
  } else if (std::ranges::count(gameControl->IndexBaseBot, indexWarehouse) > 0) {
    SetupBaseForBot();
  }
}

bool WarehouseControl::IsPlayerBase() const { return gameControl && gameControl->IndexBasePlayer == indexWarehouse; }

void WarehouseControl::SetupBaseForPlayer() {
  if (rebirthCanvas) rebirthCanvas->SetActive(true);
  iconBase->SetActive(true);
  playerControl = engine::Instantiate(player, spawnPos->WorldPose()).GetInChildren<PlayerControl>();
  playerControl->SetupBase(*this);

  warehouseData = &SaveDataManager::Global->GetWarehouse();
  rebirthBase->SetActive(SaveDataManager::Global->GetLevelRebirth() <
                         upgradeDataSO->GetData(catalog::UpgradeType::Rebirth)->maxLevel);
  ShowRecord();
}

// Runs at setup and again after each upgrade. Only empty slots are restored, so an upgrade does
// not spawn a second copy of a brainrot that already stands there. With 20 slots the second floor
// shows and the third does not; slot 21 opens it.
void WarehouseControl::ShowRecord() {
  const int slotCount = warehouseData->MaxSlots();
  floor2->SetActive(slotCount > kSlotsOnAFloor);
  floor3->SetActive(slotCount > 2 * kSlotsOnAFloor);
  upgradeBase->SetActive(slotCount < WarehouseData::kMostSlots);
  for (int i = 0; i < std::ssize(slots); ++i) {
    WarehouseSlot& slot = *slots[i];
    slot.Object().SetActive(i < slotCount);
    const std::string_view id = warehouseData->GetItemAt(i);
    if (i < slotCount && id != WarehouseData::EMPTY && slot.State() == WarehouseSlotState::Empty) Restore(slot, id);
  }
}

void WarehouseControl::Restore(WarehouseSlot& slot, std::string_view id) {
  if (const catalog::BrainrotSO* definition = listDataSo->GetBrainrotById(id)) {
    // The record already holds this brainrot, so the slot must not write it again.
    slot.AddBrainrot(SpawnBrainrotObject(brainrotPrefab, *definition, slot.BRPosition().WorldPose()), false);
  } else {
    engine::log::Error("The saved brainrot \"{}\" is not in the catalogue; its slot stays taken.", id);
    // A slot in use hides its place pad, so the player cannot put another brainrot over the saved
    // id.
    slot.SetState(WarehouseSlotState::Use);
  }
}

void WarehouseControl::SetupBaseForBot() {
  upgradeBase->SetActive(false);
  rebirthBase->SetActive(false);
  const engine::Ref<BotControl> bot = engine::Instantiate(botPrefab, spawnPos->WorldPose()).GetInChildren<BotControl>();
  bot->SetupBase(*this);

  unsaved_ = {};
  warehouseData = &unsaved_;
  // The upper bound is exclusive, hence the + 1: a bot starts with three to seven brainrots.
  const int count = engine::Random().Int(kFewestBotBrainrots, kMostBotBrainrots + 1);
  for (int i = 0; i < count; ++i) {
    WarehouseSlot& slot = *slots[i];
    BrainrotControl& brainrot =
        SpawnBrainrotObject(brainrotPrefab, *listDataSo->GetBrainrotRandom(), slot.BRPosition().WorldPose());
    // The slot is told below not to write the record, so the base does it here.
    AddBrainrot(brainrot, slot);
    slot.AddBrainrot(brainrot, false);
  }
}

void WarehouseControl::SetupInfo(const engine::Picture& icon, std::string_view name) {
  avatarImg->picture = icon;
  nameTag->SetText(name);
  avaTag->SetActive(true);
}

void WarehouseControl::UpgradeBase() {
  // The record grows first, because ShowRecord reads the new slot count from it.
  warehouseData->UpgradeSlots(1);
  ShowRecord();
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::LevelUp);
}

void WarehouseControl::OnFrame() {
  // Set only by SetupBaseForPlayer, so the marker logic is skipped at other bases.
  if (!playerControl) return;
  iconBase->SetActive(glm::distance(Object().Position(), playerControl->Object().Position()) >= kMarkerDistance);
}

void WarehouseControl::AddBrainrot(const BrainrotControl& brainrot, WarehouseSlot& slot) {
  warehouseData->AddItemAtIndex(brainrot.brainrotSo->id, IndexOf(slot));
}

void WarehouseControl::RemoveBrainrotAt(WarehouseSlot& slot) { warehouseData->RemoveItemAt(IndexOf(slot)); }

int WarehouseControl::IndexOf(WarehouseSlot& slot) const {
  // A slot's position in `slots` is its index in the record, so reordering the list would move
  // saved brainrots to other slots. A slot that is not in the list yields the list's size.
  return static_cast<int>(std::ranges::find(slots, engine::Ref<WarehouseSlot>(slot)) - slots.begin());
}

}  // namespace game
