/*
 * While the pointer stays down, each frame adds its game time, and reaching the limit clears the
 * flag before the event is raised, so one press raises it once at most.
 */
#include "widgets/buttons/hold_button.h"

#include "engine/core/time.h"

namespace widgets {

void HoldButton::OnPointerDown(const engine::PointerEvent&) {
  timer = 0;
  isHolding = true;
}

void HoldButton::OnFrame() {
  if (!isHolding) return;
  timer += engine::Time().delta;
  isHolding = !engine::HasReached(timer, holdTime);
  if (progress) progress->fill.amount = isHolding ? static_cast<float>(timer / holdTime) : 1;
  if (!isHolding) onHoldComplete.Raise();
}

void HoldButton::Reset() {
  timer = 0;
  isHolding = false;
  if (progress) progress->fill.amount = 0;
}

}  // namespace widgets
