#pragma once

#include <functional>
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

  /// Builds a frame of the engine as it stands and hands it to the drawing thread, once that has done with the frame
  /// before, and returns that one's counts. The game goes on meanwhile. A screen of size zero draws nothing.
  DrawCounts Draw();
  /// Waits until the last frame is shown or, off screen, finished, and returns its counts.
  DrawCounts Finish();
  /// The last frame that was drawn off screen, once it is finished.
  Image Read();
  /// Runs `work` on the thread that holds the context, once the last frame is finished, and waits for it. GL may be
  /// called from there alone.
  void WithContext(std::function<void()> work);

 private:
  struct Parts;  ///< Keeps GL out of this header.

  Window& window_;
  Power power_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace host
