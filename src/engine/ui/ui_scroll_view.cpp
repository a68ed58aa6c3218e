/*
 * Turns finger movement into a scroll offset that stays within the content. Drags, the coasting
 * after a flick and SetNormalizedPosition all go through ScrollTo, which clamps, so its callers
 * need not check limits. A drag also builds up velocity_, which Coast uses up frame by frame until
 * it is slow or a new touch stops it.
 */
#include "engine/ui/ui_scroll_view.h"

#include "engine/core/time.h"

namespace engine {
namespace {

// An offset of (30, 50) is a position of (-30, 50). The same factor converts both ways, since each
// part is its own inverse.
constexpr Vec2 kOffsetToPosition{-1, 1};
constexpr float kFriction = 4;          ///< The rate at which a flick loses its speed, per second.
constexpr float kRestingSpeed = 10;     ///< Canvas units a second.
constexpr double kLongestPause = 0.08;  ///< A finger that rests longer before it lifts does not flick.

}  // namespace

Vec2 UiScrollView::NormalizedPosition() const {
  const Vec2 overflow = Overflow();
  return {InverseLerp(0, overflow.x, Offset().x), InverseLerp(0, overflow.y, Offset().y)};
}

void UiScrollView::SetNormalizedPosition(Vec2 share) { ScrollTo(share * Overflow()); }

void UiScrollView::OnPointerDown(const PointerEvent&) {
  StopRoutines();
  velocity_ = Vec2(0);
}

void UiScrollView::OnPointerDrag(const PointerEvent& event) {
  UiRect& view = UiRect::Of(Object());
  const Vec2 moved = view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta);
  const Vec2 step = moved * kOffsetToPosition;
  ScrollTo(Offset() + step);
  // Averaging smooths jitter: from rest, a steady 800 units a second gives 400, then 600. A frame
  // without length would divide by zero.
  if (Time().realDelta > 0) velocity_ = Lerp(velocity_, step / Time().realDelta, 0.5f);
  lastDragTime_ = Time().realNow;
}

void UiScrollView::OnPointerUp(const PointerEvent&) {
  // After a tap without a drag the time may be that of an earlier drag, but OnPointerDown has
  // zeroed velocity_, so Coast ends at once.
  if (Time().realNow - lastDragTime_ <= kLongestPause) StartRoutine(Coast());
}

void UiScrollView::OnCreate() { UiRect::Of(Object()).clipsChildren = true; }

// Content smaller than the view gives 0, which pins it to the top left.
Vec2 UiScrollView::Overflow() const { return glm::max(content->Extent() - UiRect::Of(Object()).Extent(), Vec2(0)); }

Vec2 UiScrollView::Offset() const { return content->position * kOffsetToPosition; }

void UiScrollView::ScrollTo(Vec2 offset) {
  content->position = glm::clamp(offset, Vec2(0), Overflow()) * kOffsetToPosition;
}

Routine UiScrollView::Coast() {
  while (glm::length(velocity_) > kRestingSpeed) {
    co_await NextFrame{};
    ScrollTo(Offset() + velocity_ * Time().realDelta);
    // The exponential makes the slowing independent of the frame rate: after 0.25 s about 37% of
    // the speed is left, in however many frames.
    velocity_ *= std::exp(-kFriction * Time().realDelta);
  }
}

}  // namespace engine
