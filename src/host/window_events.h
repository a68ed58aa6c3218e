#pragma once

#include "host/window.h"

union SDL_Event;

namespace host {

/// Passes what happens to the window on to the engine: fingers, the mouse, keys, text, its size, and minimising.
class WindowEvents {
 public:
  explicit WindowEvents(Window& window) : window_(window) {}

  /// Call it before every frame.
  void Pump();

  bool Closed() const { return closed_; }
  bool Minimised() const { return minimised_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event) const;
  void HandleFinger(const SDL_Event& event) const;
  void SetMinimised(bool minimised);

  Window& window_;
  bool closed_ = false;
  bool minimised_ = false;
};

}  // namespace host
