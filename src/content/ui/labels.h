#pragma once

#include <string_view>

#include "content/ui/layout.h"
#include "engine/ui/ui_text.h"

namespace content::ui {

struct LabelOptions {
  float size = kBodyText;
  engine::Color color = engine::kWhite;
  float width = 0;    ///< When given, the text shrinks to fit it, or wraps.
  bool wrap = false;  ///< Needs a width.
  engine::TextAlign align = engine::TextAlign::Centre;
};

/// Bold letters with a dark rim, which can be read over anything.
engine::UiText& Label(SceneObject& parent, std::string_view text, const LabelOptions& options = {});
/// Dark letters without a rim, for paper and white tiles. `color` multiplies the ink.
engine::UiText& BodyText(SceneObject& parent, std::string_view text, const LabelOptions& options = {});

/// The first text in an element, such as a button or a chip.
engine::UiText& TextOf(const SceneObject& element);

/// A rimmed glyph of the icon font, such as "settings". With no name it shows nothing until it is given a picture.
engine::UiImage& Icon(SceneObject& parent, std::string name, float size = 44, engine::Color color = engine::kWhite);
/// Room for a portrait.
engine::UiImage& Portrait(SceneObject& parent, float size, engine::Picture picture = {});

}  // namespace content::ui
