#pragma once

#include "engine/ui/ui_control.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// A value shown from left to right. With a handle it can be dragged; without one it is a progress bar.
class UiSlider : public UiControl {
 public:
  Ref<UiRect> fill;    ///< Its right edge is anchored at the value.
  Ref<UiRect> handle;  ///< Travels from one side of its parent to the other.
  Event<float> onValueChanged;

  float Value() const { return value_; }
  /// Limits the value to the range, and raises `onValueChanged` if it differs.
  void SetValue(float value);
  /// An empty range shows an empty bar.
  void SetRange(float minimum, float maximum);

  void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
  void OnPointerDrag(const PointerEvent& event) override;
  bool FollowsDrags() const override { return static_cast<bool>(handle); }

 protected:
  void OnCreate() override { ShowValue(); }

 private:
  void ShowValue();

  float minimum_ = 0;
  float maximum_ = 1;
  float value_ = 0;
};

}  // namespace engine
