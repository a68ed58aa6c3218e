#pragma once

#include <memory>

#include "host/drawing/draw_counts.h"
#include "host/drawing/image.h"
#include "host/window.h"

namespace host {

/// Shows the current engine in a window, or off screen, at the size of the engine's device.
class Screen {
 public:
  /// A graphics card can afford multisampling and finer shadows; a software driver cannot.
  enum class Power { Software, Hardware };

  explicit Screen(Window& window) : Screen(window, window.IsAccelerated() ? Power::Hardware : Power::Software) {}
  Screen(Window& window, Power power);
  ~Screen();

  /// Returns once the frame is shown or, off screen, finished. A screen of size zero draws nothing.
  DrawCounts Draw();
  /// The last frame that was drawn off screen.
  Image Read() const;

 private:
  struct Parts;  ///< Keeps GL out of this header.

  Window& window_;
  Power power_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace host
