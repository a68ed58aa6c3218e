#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? FromHex(bits) : FromHex(bits >> 8, (bits & 0xff) / 255.0f);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  const Key& previous = *(next - 1);
  return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace engine
