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

void Vibrator::Play(std::span<const int64_t> pattern) {
  if (!device_) return;
  SDL_HapticRumbleStop(device_);
  pulses_.clear();
  auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (i % 2 == 1 && pattern[i] > 0) pulses_.push_back({start, static_cast<uint32_t>(pattern[i])});
    start += std::chrono::milliseconds(pattern[i]);
  }
}

void Vibrator::Update() {
  for (; !pulses_.empty() && pulses_.front().start <= std::chrono::steady_clock::now(); pulses_.pop_front()) {
    SDL_HapticRumblePlay(device_, kStrength, pulses_.front().milliseconds);
  }
}

}  // namespace host
