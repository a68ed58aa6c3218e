#pragma once

#include "engine/core/math.h"

namespace engine {

enum class PointerAction { Down, Drag, Up, Exit, Click };

/// One finger on one element. Positions are pixels from the bottom left corner of the screen.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
  Vec2 pressPosition{0};
  bool primary = true;  ///< A touch or the left mouse button.
};

/// A component that derives from this too hears the fingers that land on its element, or on a child that does not
/// listen itself. Whatever else a finger does goes to the element that got its press.
class PointerListener {
 public:
  virtual ~PointerListener() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  /// Follows every press, even if the element has since been covered or switched off.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// The finger has slid off.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  /// After the release, when the finger is still on the element and nothing covers it.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  /// A listener that follows drags takes a moving finger over from children that do not, as a list does from its cells.
  virtual bool FollowsDrags() const { return false; }
};

}  // namespace engine
