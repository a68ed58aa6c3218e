#pragma once

#include <gmock/gmock.h>

#include "host/drawing/screen.h"

namespace support {

/// Draws the current engine off screen, at `CurrentDevice().screenSize`, with the real renderer. Make it after the
/// engine, and one at a time: `TestScreen().Capture().Save("/tmp/look.png")`.
class TestScreen {
 public:
  host::DrawCounts counts;  ///< Of the last frame drawn.

  explicit TestScreen(host::Screen::Power power = host::Screen::Power::Software) : screen_(window_, power) {}

  /// Draws a frame and waits for it.
  void Draw() {
    screen_.Draw();
    counts = screen_.Finish();
  }
  /// As the game draws: the frame is drawn while the next one is built, and the counts are those of the one before.
  void DrawAhead() { counts = screen_.Draw(); }

  /// Runs `work` where GL may be called, and waits for it.
  void WithContext(std::function<void()> work) { screen_.WithContext(std::move(work)); }

  /// The last frame handed over, once it is drawn, without drawing another.
  host::Image Shown() { return screen_.Read(); }

  host::Image Capture() {
    Draw();
    return screen_.Read();
  }

 private:
  host::Window window_ = host::Window::OffScreen();
  host::Screen screen_;
};

/// Matches a `Color` whose red, green and blue are each within a tolerance of `expected`.
MATCHER_P2(IsColorNear, expected, tolerance, "") {
  *result_listener << "it is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
  const engine::Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance;
}

}  // namespace support
