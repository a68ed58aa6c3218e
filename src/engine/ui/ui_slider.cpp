/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. Drags
 * and range changes both end in SetValue, so clamping, display and the event happen in one place.
 */
#include "engine/ui/ui_slider.h"

namespace engine {

void UiSlider::SetValue(float value) {
  const float before = std::exchange(value_, std::clamp(value, minimum_, maximum_));
  ShowValue();
  if (value_ != before) onValueChanged.Raise(value_);
}

void UiSlider::SetRange(float minimum, float maximum) {
  minimum_ = minimum;
  // std::clamp needs a low bound that is not above the high one, so 5 to 3 becomes the empty range
  // 5 to 5.
  maximum_ = std::max(minimum, maximum);
  SetValue(value_);
}

void UiSlider::OnPointerDrag(const PointerEvent& event) {
  if (!handle || !Interactable()) return;
  UiRect& rail = UiRect::Of(*handle->Object().Parent());
  const float x = rail.ScreenToLocal(event.position).x;
  SetValue(Lerp(minimum_, maximum_, InverseLerp(rail.Box().min.x, rail.Box().max.x, x)));
}

void UiSlider::ShowValue() {
  const float share = InverseLerp(minimum_, maximum_, value_);
  if (fill) {
    fill->anchorMax.x = share;
    fill->Object().SetActive(share > 0);
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace engine
