#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that shows something in its element. Those of one object are painted in the order they were added.
class UiPaintable {
 public:
  virtual ~UiPaintable() = default;
  virtual void Paint(DrawList& list, const Rect& box) const = 0;
};

/// What boxes and images have in common.
class UiGraphic : public Component, public UiPaintable {
 public:
  Color tint = kWhite;  ///< Multiplies its colours.
  Fill fill;
};

/// A rounded rectangle, a disc, a ring or a glow.
class UiBox : public UiGraphic {
 public:
  BoxStyle style;

  explicit UiBox(const BoxStyle& boxStyle = {}) : style(boxStyle) {}
  void Paint(DrawList& list, const Rect& box) const override;
};

/// An icon or a portrait, in the largest square that fits.
class UiImage : public UiGraphic {
 public:
  Picture picture;
  Outline outline;

  explicit UiImage(Picture shown = {}) : picture(std::move(shown)) {}
  void Paint(DrawList& list, const Rect& box) const override;
};

}  // namespace engine
