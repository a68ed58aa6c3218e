/*
 * A click plays its sound at once and raises its event from a routine after a short wait, while
 * release plays the animation; the subclasses fill in sound and animation.
 */
#include "widgets/buttons/master_button.h"

#include "engine/core/log.h"
#include "foundation/audio/master_audio.h"
#include "widgets/effects/scaling.h"

namespace widgets {
namespace {

constexpr float kClickDelay = 0.1f;

}  // namespace

void DelayedButton::OnPointerUp(const engine::PointerEvent&) {
  if (Live()) Popup();
}

void DelayedButton::OnPointerClick(const engine::PointerEvent& event) {
  if (!event.primary || !interactable) return;
  StartRoutine(RaiseClickLater());
  if (hasSound) PlayClickSound();
}

void DelayedButton::OnStart() {
  if (isPopupAtStart) Popup();
}

void DelayedButton::OnDisable() {
  engine::KillTweens(*this);
  // Killing a tween midway leaves the scale where it was, so it is put back to one for the next
  // showing.
  Object().SetLocalScale(engine::kOne);
}

engine::Routine DelayedButton::RaiseClickLater() {
  co_await engine::Seconds{kClickDelay};
  onClick.Raise();
}

void MasterButton::Popup() {
  constexpr engine::Ease kLinear = engine::Ease::Linear;
  const auto setScale = ScaleSetter(Object());
  engine::KillTweens(*this);
  // Starting from the present scale avoids a jump when a press cuts into an earlier one; by
  // default it runs to 1.05, 0.95 and 1 in 0.3 s.
  engine::StartTween(*this)
      .To(Object().LocalScale().x, maxSize, duration, setScale, kLinear)
      .To(maxSize, minSize, duration, setScale, kLinear)
      .To(minSize, 1.0f, duration, setScale, kLinear);
}

void MasterButton::PlayClickSound() {
  if (foundation::MasterAudio::Global) foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::Click);
}

void CustomButton::Popup() { engine::log::Info("RedFlag PopUp!"); }

void CustomButton::OnPointerDown(const engine::PointerEvent&) { engine::log::Info("RedFlag PressDown!"); }

void CustomButton::PlayClickSound() { engine::log::Info("RedFlag HasSound!"); }

}  // namespace widgets
