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

  void Draw() { counts = screen_.Draw(); }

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
