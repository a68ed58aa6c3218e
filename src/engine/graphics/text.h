#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/text_layout.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// What `WorldText` and the interface's label have in common: game code holds a `Ref<Text>` to either.
/// It is laid out only when someone asks, and setting what it already has costs nothing.
class Text : public Component {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  void SetFont(std::string_view font);
  void SetOutline(const Outline& outline);
  void SetColor(const Color& color) { style_.color = color; }
  void SetGradient(const std::optional<CornerGradient>& gradient) { style_.gradient = gradient; }

  /// The room that the text takes at its full size; a wrapping text is measured at the width of its box.
  Vec2 PreferredSize() const;

  /// The visible characters, placed about the centre of the box.
  std::span<const PlacedGlyph> Characters() const { return Layout().glyphs; }
  /// Paints one of `Characters()` in place of the text's colour and gradient, until the text is laid out anew.
  void SetCharacterColor(size_t index, const Color& color);

  /// Draws the text with the centre of its box at `centre`.
  void Draw(DrawList& list, Vec2 centre) const;

 protected:
  /// The box that the text is aligned, wrapped and shrunk in.
  virtual Vec2 BoxSize() const = 0;
  /// Called when the preferred size may have changed.
  virtual void OnTextChanged() {}

 private:
  TextLayout& Layout() const;
  void Invalidate();

  std::string text_;
  TextStyle style_;
  mutable TextLayout layout_;
  mutable std::optional<Vec2> laidOutBox_;  ///< Empty while `layout_` is out of date.
};

}  // namespace engine
