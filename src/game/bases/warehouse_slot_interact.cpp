/*
 * Moves a brainrot from the player's hands into a slot of the player's own base. Interact repeats
 * the checks of CanInteract so that it can answer a refusal with a toast, and it advances the
 * tutorial if placing is the current step.
 */
#include "game/bases/warehouse_slot_interact.h"

#include "game/bases/warehouse_control.h"
#include "game/player/tutorial_step.h"
#include "game/tracking/master_tracking.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {

using widgets::ToastUIScript;

bool WarehouseSlotInteract::CanInteract(const engine::SceneObject& interactor) const {
  const auto* carrier = interactor.Get<ICarry>();
  return warehouseSlot->WarehouseControl().IsPlayerBase() && (!carrier || carrier->GetCarry());
}

void WarehouseSlotInteract::Interact(engine::SceneObject& interactor) {
  if (!warehouseSlot->WarehouseControl().IsPlayerBase())
    return ToastUIScript::ShowToast("You cannot place this warehouse");
  auto* carrier = interactor.Get<ICarry>();
  if (!carrier) return;
  if (!carrier->GetCarry()) return ToastUIScript::ShowToast("You don't have Brainrot!");

  MasterTracking::Global().PlaceBrainrot();
  // Must precede StopCarry, while the carrier still has the brainrot in hand.
  warehouseSlot->AddBrainrot(*carrier->GetBrainrotInHand(), true);
  carrier->StopCarry();
  if (CurrentTutorialStep() != TutorialStep::Place) return;
  MasterTracking::Global().Tutorial("placebrainrot");
  foundation::SaveDataManager::Global->NextStepTutorial();
}

}  // namespace game
