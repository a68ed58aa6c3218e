/*
 * Keeps a slot's brainrot, its waiting money and its pads in step. AddBrainrot fills the slot and
 * starts a one-second interval that adds income; selling or stealing updates the base's record and
 * then empties the slot through Vacate. Setup must come first, since the other steps go through
 * the base it stores.
 */
#include "game/bases/warehouse_slot.h"

#include "foundation/audio/master_audio.h"
#include "foundation/pools/object_pool_extensions.h"
#include "foundation/save/save_data_manager.h"
#include "foundation/timers/time_manager.h"
#include "game/bases/warehouse_control.h"
#include "game/brainrots/brainrot_control.h"
#include "game/labels.h"

namespace game {
namespace {

using foundation::SaveDataManager;

constexpr int64_t kMostMoney = std::numeric_limits<int64_t>::max();
constexpr int64_t kSaleSeconds = 3;

// 2^63 is the first double too large for int64_t, and casting it would be undefined, so larger
// amounts become the maximum.
int64_t WholeMoney(double amount) { return amount < 0x1p63 ? static_cast<int64_t>(amount) : kMostMoney; }

}  // namespace

void WarehouseSlot::Setup(game::WarehouseControl& base) {
  warehouseControl = base;
  ShowCollectPad(false);
}

void WarehouseSlot::SetState(WarehouseSlotState state) {
  currentState = state;
  interactable->SetActive(state == WarehouseSlotState::Empty);
}

void WarehouseSlot::AddBrainrot(BrainrotControl& brainrot, bool isChangeData) {
  ShowCollectPad(true);
  currentBrainrot = brainrot;
  brainrot.PutToBase(*this, isChangeData && warehouseControl->IsPlayerBase());
  if (isChangeData) warehouseControl->AddBrainrot(brainrot, *this);
  SetState(WarehouseSlotState::Use);

  SetMoney(0);
  // An interval still running from before would pay alongside the new one.
  updateMoney.Cancel();
  // Cancelling does not take back a payment that is already queued.
  updateMoney =
      foundation::TimeManager::Global->SetInterval(*this, 1, [this, earner = currentBrainrot, stay = brainrot.Stay()] {
        // A late payment counts only if the brainrot is still in the stay for which the interval
        // was started.
        if (earner && earner->Stay() == stay) UpdateIncome();
      });
}

void WarehouseSlot::UpdateIncome() {
  const double multiplier =
      upgradeDataSO->GetValueFixed(catalog::UpgradeType::Rebirth, SaveDataManager::Global->GetLevelRebirth());
  const int64_t gain = WholeMoney(multiplier * static_cast<double>(currentBrainrot->brainrotSo->income));
  // Adding only the room that is left avoids overflow: 10 below the maximum, a gain of 50 adds 10.
  SetMoney(currentMoney + std::min(gain, kMostMoney - currentMoney));
}

void WarehouseSlot::CollectMoney() {
  if (!warehouseControl->IsPlayerBase()) return;
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::Cashout);
  SaveDataManager::Global->AddGold(currentMoney);
  SetMoney(0);
}

void WarehouseSlot::SellBrainrotAt() {
  // Read before the brainrot goes back to the pool.
  const int64_t income = currentBrainrot->brainrotSo->income;
  foundation::ObjectPoolExtensions::Recycle(*currentBrainrot);
  currentBrainrot->warehouseSlot = nullptr;
  // Dividing the limit tests for overflow without causing it. An income of 200 pays 600.
  SaveDataManager::Global->AddGold(income > kMostMoney / kSaleSeconds ? kMostMoney : income * kSaleSeconds);
  warehouseControl->SellBrainrotAt(*this);
  Vacate();
}

void WarehouseSlot::StealBrainrotAt() {
  // Unlike a sale, a theft does not recycle the brainrot, which outlives its place here.
  warehouseControl->RemoveBrainrotAt(*this);
  Vacate();
}

// Leaves the base's record alone; callers remove the entry themselves.
void WarehouseSlot::Vacate() {
  ShowCollectPad(false);
  currentBrainrot = nullptr;
  SetState(WarehouseSlotState::Empty);
  SetMoney(0);
  updateMoney.Cancel();
}

void WarehouseSlot::ShowCollectPad(bool shown) {
  collectCollider->SetEnabled(shown);
  collectTxt->Object().SetActive(shown);
}

void WarehouseSlot::SetMoney(int64_t money) {
  currentMoney = money;
  collectTxt->SetText("$" + ShortMoney(money));
}

}  // namespace game
