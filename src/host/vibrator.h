#pragma once

#include <chrono>
#include <deque>
#include <span>

struct _SDL_Haptic;

namespace host {

/// Plays patterns on the first device that can rumble; with none it does nothing. It must not outlive the window.
class Vibrator {
 public:
  Vibrator();
  Vibrator(const Vibrator&) = delete;
  ~Vibrator();

  /// Milliseconds, alternately still and vibrating. It replaces the pattern being played, so an empty one stops it.
  void Play(std::span<const int64_t> pattern);
  /// Call it every frame.
  void Update();

 private:
  struct Pulse {
    std::chrono::steady_clock::time_point start;
    uint32_t milliseconds;
  };

  _SDL_Haptic* device_ = nullptr;
  std::deque<Pulse> pulses_;
};

}  // namespace host
