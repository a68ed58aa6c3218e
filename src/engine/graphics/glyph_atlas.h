#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/fonts.h"

namespace engine {

/// Where a glyph's distance field lies in the atlas, and what it covers in font sizes from the pen.
struct GlyphSprite {
  Vec2 bottomLeft{0};
  Vec2 topRight{0};
  Vec2 uvBottomLeft{0};
  Vec2 uvTopRight{0};
};

/// The distance fields of the glyphs that have been drawn, packed in rows of one texture: `Shared<GlyphAtlas>()`.
class GlyphAtlas {
 public:
  static constexpr int kWidth = 2048;
  static constexpr int kHeight = 1024;

  /// A field that the texture has yet to receive.
  struct Upload {
    int x = 0;
    int y = 0;
    GlyphField field;
  };

  /// Renders the glyph on first use. Nothing while the atlas is full.
  std::optional<GlyphSprite> Sprite(GlyphId glyph);
  /// Called once for each frame that is drawn. A full atlas starts afresh with the next one.
  std::vector<Upload> TakeUploads();

 private:
  std::vector<std::optional<GlyphSprite>> sprites_;
  std::vector<Upload> uploads_;
  int penX_ = 0;
  int rowTop_ = 0;
  int rowBottom_ = 0;
  bool full_ = false;
};

}  // namespace engine
