/*
 * Opens panels from the side buttons and runs the slow-mode switch. The speed and jump upgrade
 * topics lead to CheckShowToggleSlow, which shows or hides the switch. Each change of mode goes
 * through SetMode, which keeps the flag, the listeners, the switch's look and the tracking in
 * step.
 */
#include "game/hud/other_btn_ui.h"

#include "character/camera/camera_controller.h"
#include "foundation/events/observer.h"
#include "foundation/save/save_data_manager.h"
#include "game/panels/inventory_ui.h"
#include "game/panels/rebirth_ui.h"
#include "game/panels/setting_ui.h"
#include "game/tracking/master_tracking.h"
#include "widgets/master_ui.h"

namespace game {

using foundation::Observer;
using foundation::ObserverKey;
using widgets::MasterUI;

void otherBtnUI::OnStart() {
  // Needed here because the check below redraws the look only when it turns the mode off.
  ShowLook();
  CheckShowToggleSlow();
  Observer::Instance().AddObserver(ObserverKey::UpgradeSpeedKey, {this, &otherBtnUI::CheckShowToggleSlow});
  Observer::Instance().AddObserver(ObserverKey::UpgradeJumpKey, {this, &otherBtnUI::CheckShowToggleSlow});
}

void otherBtnUI::CheckShowToggleSlow() {
  const foundation::SaveDataManager& save = *foundation::SaveDataManager::Global;
  // With levelToToggleSlow at 10, speed level 10 is enough, and so is jump level 2 at any speed;
  // speed 9 with jump 1 hides the switch.
  const bool wanted = save.GetLevelSpeed() >= levelToToggleSlow || save.GetLevelJump() > 1;
  ToggleSlow->SetActive(wanted);
  // Otherwise a player could be stuck in slow mode with no switch to leave it.
  if (!wanted) SetMode(false);
}

void otherBtnUI::SetMode(bool enabled) {
  isSlowMode = enabled;
  Observer::Instance().Notify(ObserverKey::UpgradeSlowModeKey, enabled);
  ShowLook();
  MasterTracking::Global().SlowMode(enabled);
}

void otherBtnUI::ShowLook() {
  ToggleSlowModeOn->SetActive(isSlowMode);
  ToggleSlowModeOff->SetActive(!isSlowMode);
}

void otherBtnUI::ShowSettingUI() { MasterUI::Global->Show<SettingUI>(); }
void otherBtnUI::RebirthBtn() { MasterUI::Global->Show<RebirthUI>(); }

void otherBtnUI::SkinBtn() {
  MasterUI::Global->Show<InventoryUI>();
  character::CameraController::Instance->SwitchToCamera(InventoryUI::kInventoryCamera);
}

}  // namespace game
