/*
 * Keeps the layout made for the last box and reuses it while text, style and box stay the same.
 * Setters drop it only on a real change, and reading or drawing goes through Layout, which
 * rebuilds it when needed.
 */
#include "engine/graphics/text.h"

#include "engine/graphics/draw_list.h"

namespace engine {

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

void Text::SetFontSize(float size) {
  TextStyle style = style_;
  style.size = size;
  SetStyle(style);
}

void Text::SetFont(std::string_view font) {
  TextStyle style = style_;
  style.font = font;
  SetStyle(style);
}

void Text::SetOutline(const Outline& outline) {
  TextStyle style = style_;
  style.outline = outline;
  SetStyle(style);
}

Vec2 Text::PreferredSize() const { return Layout().preferredSize; }

void Text::SetCharacterColor(size_t index, const Color& color) { Layout().glyphs.at(index).color = color; }

void Text::Draw(DrawList& list, Vec2 centre) const { list.DrawText(Layout(), style_, centre); }

TextLayout& Text::Layout() const {
  const Vec2 box = BoxSize();
  if (laidOutBox_ != box) {
    LayOutText(text_, style_, box, layout_);
    laidOutBox_ = box;
  }
  return layout_;
}

void Text::Invalidate() {
  // Cleared before the call, so that an override which asks for the preferred size gets a new one.
  laidOutBox_.reset();
  OnTextChanged();
}

}  // namespace engine
