#pragma once

#include "engine/core/math.h"

namespace engine {

/// Points of a rectangle, as shares of its width and height.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where an element lies in its parent, in canvas units with y up. By default it fills the parent.
struct Placement {
  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot = anchor::kCentre;  ///< The point that `position` places, and that the element scales and turns about.
  Vec2 position{0};              ///< From the anchors.
  /// Added to the span of the anchors. Along an axis that has neither, the element is as large as its content.
  Vec2 size{0};
  float grow = 0;               ///< Its share of the room left over in a row or a column.
  bool flows = false;           ///< The parent's row, column or grid places it, rather than its anchors.
  bool insideSafeArea = false;  ///< Keeps clear of notches; for the child of something that covers the screen.

  /// Fills the parent, but for a margin.
  static Placement Filling(float margin = 0) { return {.size = Vec2(-2 * margin)}; }
  /// The same with margins of their own.
  static Placement Inset(float left, float bottom, float right, float top) {
    return {.position = Vec2(left - right, bottom - top) / 2.0f, .size = -Vec2(left + right, bottom + top)};
  }
  static Placement SafeArea() { return {.insideSafeArea = true}; }
  /// Lays the element's `point` on the same point of the parent, then moves it by `offset`.
  static Placement Pinned(Vec2 point, Vec2 offset = Vec2(0), Vec2 size = Vec2(0)) {
    return {.anchorMin = point, .anchorMax = point, .pivot = point, .position = offset, .size = size};
  }
  /// Lays the element's centre on a point of the parent, then moves it by `offset`.
  static Placement Centred(Vec2 point, Vec2 offset = Vec2(0), Vec2 size = Vec2(0)) {
    return {.anchorMin = point, .anchorMax = point, .position = offset, .size = size};
  }
  /// The next in the parent's row, column or grid; in its middle when it has none.
  static Placement Flowing(Vec2 size = Vec2(0), float grow = 0) {
    return {.anchorMin = anchor::kCentre, .anchorMax = anchor::kCentre, .size = size, .grow = grow, .flows = true};
  }
};

}  // namespace engine
