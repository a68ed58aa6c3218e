#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green, blue and alpha from 0 to 1, as shown on the screen.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  /// Reads "#rrggbb", "#rrggbbaa", "#rgb" and "#rgba".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above; alpha is kept.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Colours along 0..1, blended between the keys.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys;  ///< In order of time.

  /// White when there are no keys.
  Color Evaluate(float time) const;
};

}  // namespace engine
