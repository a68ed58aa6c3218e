/*
 * Finds hex colours inside longer names and turns hex texts into colours, with one pattern behind
 * both searches.
 */
#include "art/palette/hex_text.h"

#include <regex>

#include "engine/core/ascii.h"

namespace art {
namespace {

constexpr engine::Color kMagenta{1, 0, 1, 1};

const std::regex& HexInName() {
  // After a bare "#" up to eight digits are taken and a ninth is ignored, whereas brackets must
  // close right after six to eight.
  static const std::regex kPattern(R"(#([0-9a-fA-F]{6,8})|\[#?([0-9a-fA-F]{6,8})\])", std::regex::optimize);
  return kPattern;
}

}  // namespace

std::optional<std::string> TryHexInText(const std::string& text) {
  std::smatch match;
  if (!std::regex_search(text, match, HexInName())) return std::nullopt;
  // Group 1 is the bare form, group 2 the bracketed one: "Roof[#00AAFF]" fills group 2.
  return "#" + match.str(match[1].matched ? 1 : 2);
}

std::optional<engine::Color> TryParseHexInText(const std::string& text) {
  const std::optional<std::string> hex = TryHexInText(text);
  return hex ? engine::Color::Parse(*hex) : std::nullopt;
}

engine::Color ParseHex(std::string_view hex) { return engine::Color::Parse(hex).value_or(kMagenta); }

std::string NormalizeHex(std::string_view hex) {
  if (hex.empty()) return std::string(kWhiteHex);
  return (hex.starts_with('#') ? "" : "#") + engine::AsciiUpper(hex);
}

}  // namespace art
