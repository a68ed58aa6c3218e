#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/text_style.h"

namespace engine {

/// A visible character in the text's own units, y up.
struct PlacedGlyph {
  GlyphId glyph{};
  Vec2 origin{0};  ///< On the baseline.
  float size = 0;
  Vec2 bottomLeft{0};
  Vec2 topRight{0};
  bool bold = false;
  bool italic = false;
  std::optional<Color> color{};  ///< Replaces the text's colour and gradient.
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 preferredSize{0};  ///< Before any shrinking.
};

/// Sets UTF-8 text in a box centred on the origin. A box of size zero is a point to align to, and sets no limit.
/// Broken bytes and characters that the font lacks become question marks; a malformed tag is shown as it stands.
void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout);

}  // namespace engine
