/*
 * Runs a base's pads and visit reports. The slot pad works out its price from the base's record,
 * takes the gold and lets WarehouseControl enlarge the record, then refreshes its texts from the
 * new count.
 */
#include "game/bases/base_pads.h"

#include "foundation/save/save_data_manager.h"
#include "game/labels.h"
#include "game/panels/rebirth_ui.h"
#include "game/tags.h"
#include "game/tracking/master_tracking.h"
#include "widgets/master_ui.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {

int UpgradeBaseControl::SlotsBought() const {
  const int bought = warehouseControl->BaseData().MaxSlots() - foundation::WarehouseData::kFirstSlots;
  // The result indexes upgradePrices, so it stops at the last entry: once all slots are sold, the
  // raw count is kSlotsForSale, one past the end.
  return std::clamp(bought, 0, kSlotsForSale - 1);
}

void UpgradeBaseControl::UpdateInfo() {
  priceTxt->SetText(fmt::format("${0}", ShortMoney(upgradePrices[SlotsBought()])));
  slotTxt->SetText(fmt::format("{0}/20", SlotsBought()));
}

void UpgradeBaseControl::UpgradeBase() {
  // Paying comes first, because UpgradeBase raises the count that selects the price.
  if (!foundation::SaveDataManager::Global->SubtractGold(upgradePrices[SlotsBought()])) {
    return widgets::ToastUIScript::ShowToast("Not enough Money!");
  }
  warehouseControl->UpgradeBase();
  UpdateInfo();
}

void UpgradeRebirthInteract::Interact(engine::SceneObject& /*interactor*/) {
  widgets::MasterUI::Global->Show<RebirthUI>();
}

void BaseTracking::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other) && !control->IsPlayerBase()) MasterTracking::Global().JoinBaseBot();
}

void BaseTracking::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other) && !control->IsPlayerBase()) MasterTracking::Global().OutBaseBot();
}

}  // namespace game
