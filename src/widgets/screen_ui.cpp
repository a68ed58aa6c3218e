/*
 * Plays a panel's entrance and closes it again, on request or by key.
 */
#include "widgets/screen_ui.h"

#include "engine/device/input.h"
#include "widgets/master_ui.h"

namespace widgets {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ScreenUI::OnShow() {
  if (popupAnimator) popupAnimator->Play("Open");
  if (!bg) return;
  // A panel can be shown again in mid-fade; two fades would both write `alpha`.
  if (fade_) fade_->Kill();
  bg->alpha = 0;
  fade_ = engine::StartTween(*bg).Step(kFadeSeconds, [group = bg](float alpha) { group->alpha = alpha; });
}

void ScreenUI::HideScreen() {
  Object().SetActive(false);
  // The panel is already inactive when `OnHide` runs, and the controller is told last.
  OnHide();
  Controller->UpdateScreenStatus();
}

void ScreenUI::ShowScreenByName(std::string_view screenName) { MasterUI::Global->Show(screenName); }

void ScreenUI::OnFrame() {
  if (IsModal && engine::Input().WentDown(engine::Key::P)) HideScreen();
}

}  // namespace widgets
