#pragma once

#include "engine/core/event.h"
#include "engine/graphics/draw_list.h"

namespace engine {

/// What is painted over the world, reached by `Shared<Overlay>()`. Its events are raised only for a frame that is
/// drawn, so a game without a screen pays nothing for them.
struct Overlay {
  Event<DrawList&> drawInterface;
  /// The immediate-mode pass, above the interface: for labels and boxes that are worked out as they are drawn.
  Event<DrawList&> drawImmediate;
  bool hidesWorld = false;  ///< Set by whoever paints the interface.
};

}  // namespace engine
