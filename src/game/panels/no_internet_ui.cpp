/*
 * Checks the network at a fixed interval and opens a panel that stops game time while it is gone.
 * The checker only opens the panel; closing is left to the panel, through its retry button or
 * UpdateConnectionState.
 */
#include "game/panels/no_internet_ui.h"

#include "engine/core/time.h"
#include "foundation/singletons/singleton.h"
#include "foundation/tools/tool_utils.h"
#include "widgets/master_ui.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {

using foundation::ToolUtils;
using widgets::ToastUIScript;

void NoInternetUI::OnShow() {
  ScreenUI::OnShow();
  engine::Time().scale = 0;
}

// Sets normal speed, not the scale that was in force before the panel opened.
void NoInternetUI::OnHide() { engine::Time().scale = 1; }

void NoInternetUI::OnRetryClicked() {
  if (!ToolUtils::IsInternetAvailable())
    return ToastUIScript::ShowToast("Please check your internet connection and try again.");
  HideScreen();
  ToastUIScript::ShowToast("Connected!");
}

void NoInternetUI::UpdateConnectionState(bool isConnected) {
  if (isConnected) HideScreen();
}

void InternetChecker::OnCreate() { foundation::ClaimSlotForGood(instance, *this); }

engine::Routine InternetChecker::Watch() {
  while (true) {
    UpdateConnectionState(ToolUtils::IsInternetAvailable());
    // Counted in real time, because a wait in game time would not end while the scale is 0.
    co_await engine::RealSeconds{checkInterval};
  }
}

void InternetChecker::UpdateConnectionState(bool isConnected) {
  if (!isConnected && !widgets::MasterUI::Global->IsShowDialog()) widgets::MasterUI::Global->Show<NoInternetUI>();
}

}  // namespace game
