#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The number that the whole of `text` spells in decimal; none for anything else, or when it does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace engine
