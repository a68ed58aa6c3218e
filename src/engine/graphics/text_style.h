#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Colours for the four corners of every character. They multiply the text's colour.
struct CornerGradient {
  Color topLeft = kWhite;
  Color topRight = kWhite;
  Color bottomLeft = kWhite;
  Color bottomRight = kWhite;

  bool operator==(const CornerGradient&) const = default;
};

/// A rim round letters and icons. Lengths are shares of the font size.
struct Outline {
  static constexpr float kMaxWidth = 0.15f;

  float width = 0;
  Color color = kBlack;
  float drop = 0;  ///< How far a shadow in the rim's colour falls below the letters.

  bool operator==(const Outline&) const = default;
};

struct TextStyle {
  float size = 24;  ///< The font size, in the units of the space that the text is drawn in.
  Color color = kWhite;
  Outline outline{};
  TextAlign align = TextAlign::Centre;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;         ///< Breaks lines at the width of the box.
  bool shrinkToFit = false;  ///< Makes the letters smaller until they fit the box.
  /// Reads <color=red>, <color=#rrggbb>, <size=20>, <size=80%>, <b>, <i>, their closing tags, <br> and <icon=cash>.
  bool richText = true;
  std::optional<CornerGradient> gradient{};
  std::string font{};  ///< A file in the fonts folder; empty for the usual one.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
