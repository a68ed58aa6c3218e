#include "engine/graphics/text_layout.h"

#include <algorithm>

#include "engine/core/shared.h"
#include "engine/graphics/rich_text.h"

namespace engine {
namespace {

// In font sizes. The baseline lies so that capitals and digits stand in the middle of their line.
constexpr float kLineHeight = 1.15f;
constexpr float kCapitalMiddle = 0.33f;
constexpr float kAscent = kLineHeight / 2 + kCapitalMiddle;
constexpr float kIconScale = 1.05f;
/// The share of an outline's width that is added between letters, so that it does not cover its neighbour.
constexpr float kOutlineTracking = 0.45f;

/// Lets a text fit a box that was sized from its own preferred size, whatever the rounding.
constexpr float kFitTolerance = 1.001f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedScale = 0.2f;

struct Cell {
  PlacedGlyph glyph;  ///< Its origin is an offset from the pen.
  char32_t character = 0;
  float advance = 0;
  float lineSize = 0;
};

struct Line {
  size_t first = 0;
  size_t end = 0;
  float width = 0;
  float size = 0;
};

Cell MeasureCell(const StyledCharacter& styled, const TextStyle& style, Fonts& fonts) {
  const char32_t character = styled.character < U' ' ? U' ' : styled.character;
  const std::optional<GlyphId> icon = styled.icon.empty() ? std::nullopt : fonts.Icon(styled.icon);
  PlacedGlyph glyph{.glyph = icon ? *icon : fonts.Character(style.font, character),
                    .size = styled.size * (icon ? kIconScale : 1),
                    .bold = styled.bold,
                    .italic = styled.italic,
                    .color = styled.color};
  const GlyphMetrics& metrics = fonts.Metrics(glyph.glyph);
  if (icon)
    glyph.origin.y = kCapitalMiddle * styled.size - (metrics.bottomLeft.y + metrics.topRight.y) / 2 * glyph.size;
  const float advance = (metrics.advance + style.outline.width * kOutlineTracking) * glyph.size;
  return {glyph, styled.character, advance, styled.size};
}

/// The longest run of cells from `first` that fits, ending at a space where there is one.
Line NextLine(const std::vector<Cell>& cells, size_t first, float limit, float emptySize) {
  Line line{first, first, 0, first < cells.size() ? cells[first].lineSize : emptySize};
  std::optional<Line> beforeSpace;
  for (; line.end < cells.size() && cells[line.end].character != U'\n'; ++line.end) {
    const Cell& cell = cells[line.end];
    if (cell.character == U' ') beforeSpace = line;
    if (line.end > first && line.width + cell.advance > limit * kFitTolerance) return beforeSpace.value_or(line);
    line.width += cell.advance;
    line.size = std::max(line.size, cell.lineSize);
  }
  return line;
}

std::vector<Line> BreakLines(const std::vector<Cell>& cells, float limit, float emptySize) {
  std::vector<Line> lines;
  for (size_t first = 0;;) {
    const Line& line = lines.emplace_back(NextLine(cells, first, limit, emptySize));
    if (line.end == cells.size()) return lines;
    const char32_t breaker = cells[line.end].character;
    first = line.end + (breaker == U' ' || breaker == U'\n' ? 1 : 0);
  }
}

Vec2 SizeOf(const std::vector<Line>& lines) {
  Vec2 size{0};
  for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.size * kLineHeight};
  return size;
}

/// Where something of length `used` starts in a span of length `room` about 0; `share` is 0, a half or 1.
float AlignedStart(float room, float used, float share) { return -room / 2 + (room - used) * share; }

void Place(const std::vector<Cell>& cells, const std::vector<Line>& lines, const TextStyle& style, Vec2 box,
           float scale, std::vector<PlacedGlyph>& glyphs) {
  const Fonts& fonts = Shared<Fonts>();
  float top = -AlignedStart(box.y, SizeOf(lines).y * scale, static_cast<float>(style.verticalAlign) / 2);
  for (const Line& line : lines) {
    Vec2 pen{AlignedStart(box.x, line.width * scale, static_cast<float>(style.align) / 2),
             top - line.size * scale * kAscent};
    for (size_t i = line.first; i < line.end; ++i) {
      PlacedGlyph glyph = cells[i].glyph;
      const GlyphMetrics& metrics = fonts.Metrics(glyph.glyph);
      glyph.size *= scale;
      glyph.origin = pen + glyph.origin * scale;
      glyph.bottomLeft = glyph.origin + metrics.bottomLeft * glyph.size;
      glyph.topRight = glyph.origin + metrics.topRight * glyph.size;
      if (metrics.topRight.x > metrics.bottomLeft.x) glyphs.push_back(glyph);
      pen.x += cells[i].advance * scale;
    }
    top -= line.size * scale * kLineHeight;
  }
}

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout) {
  layout.glyphs.clear();
  layout.preferredSize = Vec2{0};
  if (text.empty() || style.size <= 0) return;

  std::vector<Cell> cells;
  for (const StyledCharacter& styled : ParseRichText(text, style)) {
    cells.push_back(MeasureCell(styled, style, Shared<Fonts>()));
  }
  const Vec2 limit{box.x > 0 ? box.x : kInfinity, box.y > 0 ? box.y : kInfinity};
  std::vector<Line> lines = BreakLines(cells, style.wrap ? limit.x : kInfinity, style.size);
  layout.preferredSize = SizeOf(lines);

  float scale = 1;
  if (style.shrinkToFit) {
    while (style.wrap && SizeOf(lines).y * scale > limit.y * kFitTolerance && scale > kSmallestWrappedScale) {
      scale *= kShrinkStep;
      lines = BreakLines(cells, limit.x / scale, style.size);
    }
    const Vec2 room = limit / SizeOf(lines);
    scale = std::min({scale, room.x, room.y});
  }
  Place(cells, lines, style, box, scale, layout.glyphs);
}

}  // namespace engine
