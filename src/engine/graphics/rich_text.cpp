/*
 * Turns marked-up text into a flat list of characters that each carry their own look. At every
 * position the parser first tries to apply a tag, and otherwise reads one UTF-8 character. Colours
 * and sizes are stacks, so closing one brings back the one around it, while bold and italic are
 * plain switches. A tag that is unknown or has a bad value stays visible as text.
 */
#include "engine/graphics/rich_text.h"

#include <utf8proc.h>

#include <utility>

#include "engine/core/parse.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"}, {"white", "#ffffff"},  {"grey", "#9aa3ad"},   {"red", "#ff4b4b"},    {"green", "#58e05a"},
    {"blue", "#4aa8ff"},  {"yellow", "#ffe14a"}, {"orange", "#ffa033"}, {"purple", "#c070ff"},
};

std::optional<Color> ParseTagColor(std::string_view value) {
  for (const auto& [name, hex] : kColorNames) {
    if (name == value) return Color::Parse(hex);
  }
  return Color::Parse(value);
}

// A percentage refers to the style's size, not to that of an enclosing tag: "150%" of 20 is 30.
// Text that is no number counts as 0 and is refused.
std::optional<float> ParseTagSize(std::string_view value, float baseSize) {
  const bool relative = value.ends_with('%');
  if (relative) value.remove_suffix(1);
  const float size = ParseNumber<float>(value).value_or(0);
  if (!(size > 0 && size <= kLargestSize)) return std::nullopt;
  return relative ? baseSize * size / 100 : size;
}

template <typename T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
  if (value) stack.push_back(*value);
  return value.has_value();
}

// Succeeds even on an empty stack, so a stray closing tag vanishes instead of being shown.
template <typename T>
bool Close(std::vector<T>& stack) {
  if (!stack.empty()) stack.pop_back();
  return true;
}

class Parser {
 public:
  explicit Parser(const TextStyle& style) : style_(style) {}

  // Each round takes off at least one byte, so the loop ends. The result is moved out, which makes
  // a parser good for one text.
  std::vector<StyledCharacter> Parse(std::string_view text) {
    while (!text.empty()) text.remove_prefix(ReadTag(text) ? text.find('>') + 1 : ReadCharacter(text));
    return std::move(characters_);
  }

 private:
  bool ReadTag(std::string_view text) {
    if (!style_.richText || text.front() != '<') return false;
    // Stopping at a second "<" keeps a lone one as text: in "<3 <b>" the first is shown and the
    // second opens a tag.
    const size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return false;
    const std::string_view tag = text.substr(1, end - 1);
    const size_t equals = tag.find('=');
    return equals == std::string_view::npos ? ApplyTag(tag) : ApplyTag(tag.substr(0, equals), tag.substr(equals + 1));
  }

  bool ApplyTag(std::string_view name) {
    if (name == "/color") return Close(colors_);
    if (name == "/size") return Close(sizes_);
    if (name == "b" || name == "/b") {
      bold_ = name == "b";
    } else if (name == "i" || name == "/i") {
      italic_ = name == "i";
    } else if (name == "br") {
      Emit(U'\n');
    } else {
      return false;
    }
    return true;
  }

  bool ApplyTag(std::string_view name, std::string_view value) {
    if (name == "color") return Open(colors_, ParseTagColor(value));
    if (name == "size") return Open(sizes_, ParseTagSize(value, style_.size));
    if (name != "icon" || value.empty()) return false;
    // The icon takes the place of one character and has the size and colour in force there.
    Emit(U'?').icon = value;
    return true;
  }

  /// Returns the number of bytes read.
  size_t ReadCharacter(std::string_view text) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                     static_cast<utf8proc_ssize_t>(text.size()), &character);
    Emit(length > 0 ? static_cast<char32_t>(character) : U'?');
    // A malformed byte shows as a question mark and is skipped alone, so reading picks up again at
    // the next one.
    return length > 0 ? static_cast<size_t>(length) : 1;
  }

  StyledCharacter& Emit(char32_t character) {
    // No colour means that no colour tag is open here.
    characters_.push_back({.character = character,
                           .size = sizes_.empty() ? style_.size : sizes_.back(),
                           .bold = bold_,
                           .italic = italic_,
                           .color = colors_.empty() ? std::nullopt : std::optional(colors_.back())});
    return characters_.back();
  }

  const TextStyle& style_;
  std::vector<StyledCharacter> characters_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  bool bold_ = false;
  bool italic_ = false;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
  return Parser(style).Parse(text);
}

}  // namespace engine
