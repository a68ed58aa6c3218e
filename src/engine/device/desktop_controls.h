#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace engine {

/// Where the keys of a desktop put their fingers: `Shared<DesktopControls>()`, filled in by whoever lays out the touch
/// controls. Each gives a place on the screen in pixels, or none while that control cannot be touched.
struct DesktopControls {
  using Place = std::function<std::optional<Rect>()>;

  /// WASD and the arrows press its centre and drag to its edge.
  Place joystick;
  /// Space presses its centre.
  Place jumpButton;
};

}  // namespace engine
