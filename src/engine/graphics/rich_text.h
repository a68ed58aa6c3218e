#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/text_style.h"

namespace engine {

/// A character or an inline icon, with what the tags round it ask for.
struct StyledCharacter {
  char32_t character = 0;
  std::string_view icon{};  ///< Points into the parsed text.
  float size = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color{};
};

/// Decodes UTF-8 and, if the style allows rich text, applies its tags.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace engine
