/*
 * Drives SDL's rumble from a pattern: starting one stamps the time, and the update called per
 * frame turns the time elapsed into at most one new rumble.
 */
#include "host/vibrator.h"

#include <SDL.h>

namespace host {
namespace {

constexpr float kStrength = 0.75f;

}  // namespace

Vibrator::Vibrator() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
  device_ = SDL_HapticOpen(0);
  if (device_) SDL_HapticRumbleInit(device_);
}

Vibrator::~Vibrator() {
  if (device_) SDL_HapticClose(device_);
}

void Vibrator::Play(std::span<const int64_t> pattern, int repeatFrom) {
  if (!device_) return;
  Cancel();
  pattern_ = VibrationPattern(pattern, repeatFrom);
  start_ = Clock::now();
}

void Vibrator::Cancel() {
  if (device_) SDL_HapticRumbleStop(device_);
  pattern_ = {};
}

void Vibrator::Update() {
  const int64_t elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
  // No check of `device_` is needed: without one `Play` stores no pattern, so no pulse comes out.
  if (const auto pulse = pattern_.TakePulse(elapsed))
    SDL_HapticRumblePlay(device_, kStrength, static_cast<uint32_t>(*pulse));
}

}  // namespace host
