#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace art {

inline constexpr std::string_view kWhiteHex = "#FFFFFF";

/// "#" and the digits of the first colour in a name such as "Wall_#FF8800" or "Roof[00AAFF]". There may be seven.
std::optional<std::string> TryHexInText(const std::string& text);
/// The same as a colour; none for seven digits.
std::optional<engine::Color> TryParseHexInText(const std::string& text);

/// Magenta for a text that is no colour.
engine::Color ParseHex(std::string_view hex);
/// In capitals, with a leading "#"; white for an empty text.
std::string NormalizeHex(std::string_view hex);

}  // namespace art
