/*
 * Turns pointer events into presses, clicks and switched states; a control that is not
 * interactable ignores clicks.
 */
#include "engine/ui/ui_control.h"

#include "engine/ui/ui_group.h"

namespace engine {
namespace {

constexpr float kDimmedAlpha = 0.5f;
constexpr float kPressedScale = 0.95f;

}  // namespace

void UiControl::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Overwrites whatever alpha the group had; `takesTouches` stays as it is.
  UiGroup::Of(Object()).alpha = interactable ? 1 : kDimmedAlpha;
}

void UiButton::OnPointerDown(const PointerEvent&) {
  if (Interactable()) Object().SetLocalScale(Vec3(kPressedScale));
}

// Has no `Interactable()` check, so that a button disabled in mid-press still gets its full size
// back.
void UiButton::OnPointerUp(const PointerEvent&) { Object().SetLocalScale(kOne); }

void UiButton::OnPointerClick(const PointerEvent& event) {
  if (Interactable() && event.primary) onClick.Raise();
}

void UiToggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  ShowLook();
  onValueChanged.Raise(on);
}

void UiToggle::OnPointerClick(const PointerEvent&) {
  if (Interactable()) SetOn(!on_);
}

void UiToggle::ShowLook() {
  if (onLook) onLook->SetActive(on_);
  if (offLook) offLook->SetActive(!on_);
}

}  // namespace engine
