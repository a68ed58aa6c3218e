/*
 * Turns hex text into a colour, and blends the two gradient keys around a given time.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

#include "engine/core/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  const std::string_view digits = text.substr(1);
  const bool isShort = digits.size() == 3 || digits.size() == 4;
  if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;

  const size_t width = isShort ? 1 : 2;
  // Alpha stays 1 when the text has no digits for it.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i < digits.size() / width; ++i) {
    const char* first = digits.data() + i * width;
    uint8_t value = 0;
    // Parsing stops at the first character that is not a hex digit, so "#12g456" fails at its
    // second pair.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // "#f80" gives 1, 8/15 and 0, the same as "#ff8800".
    channels[i] = value / (isShort ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  // The first key after `time`. A key exactly at `time` counts as passed, so the two blended keys
  // never share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  const Key& previous = *(next - 1);
  return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace engine
