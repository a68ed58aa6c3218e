#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// A window on a larger child, which a finger drags and flicks along whichever axis it overflows.
class UiScrollView : public Component, public PointerListener {
 public:
  Ref<UiRect> content;  ///< A child whose top left corner is on the view's while its `position` is zero.

  /// How far it is scrolled along each axis, from 0 (the left, the top) to 1.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 share);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool FollowsDrags() const override { return true; }

 protected:
  void OnCreate() override;

 private:
  /// How much larger the content is than the view.
  Vec2 Overflow() const;
  /// In canvas units, rightwards and downwards.
  Vec2 Offset() const;
  void ScrollTo(Vec2 offset);
  Routine Coast();

  Vec2 velocity_{0};
  double lastDragTime_ = 0;
};

}  // namespace engine
