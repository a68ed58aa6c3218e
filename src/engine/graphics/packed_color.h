#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Red, green, blue and alpha with eight bits each, as vertices hold them.
using PackedColor = std::array<uint8_t, 4>;

inline uint8_t PackUnit(float value) { return static_cast<uint8_t>(std::lrint(Clamp01(value) * 255)); }

inline PackedColor Pack(const Color& color, float opacity = 1) {
  return {PackUnit(color.r), PackUnit(color.g), PackUnit(color.b), PackUnit(color.a * opacity)};
}

inline Vec4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace engine
