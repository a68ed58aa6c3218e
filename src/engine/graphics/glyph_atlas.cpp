/*
 * Places glyphs in a shared texture from left to right in rows, rendering each on first use and
 * queueing its pixels for upload. Once a glyph does not fit, new ones are refused until
 * TakeUploads empties the atlas, so sprites should be asked for anew in each frame.
 */
#include "engine/graphics/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/shared.h"

namespace engine {

std::optional<GlyphSprite> GlyphAtlas::Sprite(GlyphId glyph) {
  if (glyph >= sprites_.size()) sprites_.resize(glyph + 1);
  if (sprites_[glyph] || full_) return sprites_[glyph];

  GlyphField field = Shared<Fonts>().RenderField(glyph);
  // The next row starts below the tallest field so far: at pen 2000, a field 60 wide would end at
  // 2060, past 2048, and wraps.
  if (penX_ + field.width > kWidth) {
    penX_ = 0;
    rowTop_ = rowBottom_;
  }
  // Stays set even if a smaller glyph would still fit.
  full_ = rowTop_ + field.height > kHeight;
  if (full_) return std::nullopt;

  // Half a pixel is left out all round, so that filtering never reads a neighbour.
  const Vec2 inset{0.5f, -0.5f};
  // Font space points up and the texture down, hence the negative height.
  const Vec2 span{field.width, -field.height};
  const Vec2 topLeft = (field.topLeft + inset) / float{GlyphField::kPixelsPerEm};
  const Vec2 bottomRight = (field.topLeft + span - inset) / float{GlyphField::kPixelsPerEm};
  const Vec2 uvTopLeft = (Vec2{penX_, rowTop_} + 0.5f) / Vec2{kWidth, kHeight};
  const Vec2 uvBottomRight = (Vec2{penX_ + field.width, rowTop_ + field.height} - 0.5f) / Vec2{kWidth, kHeight};
  sprites_[glyph] = GlyphSprite{.bottomLeft = {topLeft.x, bottomRight.y},
                                .topRight = {bottomRight.x, topLeft.y},
                                .uvBottomLeft = {uvTopLeft.x, uvBottomRight.y},
                                .uvTopRight = {uvBottomRight.x, uvTopLeft.y}};

  const int x = std::exchange(penX_, penX_ + field.width);
  rowBottom_ = std::max(rowBottom_, rowTop_ + field.height);
  uploads_.push_back({x, rowTop_, std::move(field)});
  return sprites_[glyph];
}

std::vector<GlyphAtlas::Upload> GlyphAtlas::TakeUploads() {
  std::vector<Upload> uploads = std::exchange(uploads_, {});
  // The uploads were moved out first because this reset drops them along with sprites and pen.
  if (full_) *this = {};
  return uploads;
}

}  // namespace engine
