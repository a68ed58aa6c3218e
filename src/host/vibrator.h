#pragma once

#include <SDL_haptic.h>

#include <chrono>

#include "host/vibration_pattern.h"

namespace host {

/// Plays patterns on the first device that can rumble; with none it does nothing. It must not outlive the window.
class Vibrator {
 public:
  Vibrator();
  Vibrator(const Vibrator&) = delete;
  ~Vibrator();

  bool IsPresent() const { return device_ != nullptr; }

  /// As `engine::Device::vibrate`.
  void Play(std::span<const int64_t> pattern, int repeatFrom);
  void Cancel();
  /// Call it every frame.
  void Update();

 private:
  using Clock = std::chrono::steady_clock;

  SDL_Haptic* device_ = nullptr;
  VibrationPattern pattern_;
  Clock::time_point start_;
};

}  // namespace host
