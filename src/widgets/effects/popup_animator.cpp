/*
 * Jumps to three quarters of the size and tweens to full size in a quarter second; a new call ends
 * the running tween first, and an unknown state changes nothing.
 */
#include "widgets/effects/popup_animator.h"

#include "engine/core/log.h"
#include "widgets/effects/scaling.h"

namespace widgets {
namespace {

constexpr float kStartScale = 0.75f;
constexpr float kOpenSeconds = 0.25f;

}  // namespace

void PopupAnimator::Play(std::string_view state) {
  if (state != "Open") return engine::log::Warning("{} has no animation state \"{}\"", Object().name, state);
  const auto setScale = ScaleSetter(Object());
  setScale(kStartScale);
  engine::KillTweens(*this);
  engine::StartTween(*this).To(kStartScale, 1.0f, kOpenSeconds, setScale, engine::Ease::OutBack).OnRealTime();
}

}  // namespace widgets
