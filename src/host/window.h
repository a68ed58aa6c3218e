#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/device/device.h"

struct SDL_Window;

namespace host {

/// A window with an OpenGL ES 3.0 context, or the context alone for drawing off screen. There is one at a time.
/// What is missing for it is thrown as one line.
class Window {
 public:
  static Window OnDisplay(glm::ivec2 size) { return Window(size); }
  static Window OffScreen() { return Window(std::nullopt); }

  bool IsVisible() const { return visible_; }
  /// Whether a graphics card does the drawing.
  bool IsAccelerated() const;
  void DescribeGraphics(engine::SystemInfo& system) const;

  engine::Vec2 SizeInPixels() const;
  /// From the desktop's units, measured from the top left corner, to pixels from the bottom left.
  engine::Vec2 ToPixels(engine::Vec2 point) const;

  void SetCursor(bool visible, bool confined);
  /// The context is current on one thread at a time, at first the one that made the window: GL is called from there.
  /// It is let go on one thread before it is taken up on another.
  void TakeContext();
  void LetGoOfContext();
  /// Shows what has been drawn, in step with the display. Off screen it lets one frame be under way, as a display does.
  void Present();

 private:
  /// Keeps SDL's video running.
  struct Video {
    explicit Video(bool visible);
    Video(const Video&) = delete;
    ~Video();
  };

  explicit Window(std::optional<glm::ivec2> size);

  bool visible_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  void* lastFrame_ = nullptr;  ///< A fence behind the last frame drawn off screen; it goes with the context.
};

}  // namespace host
