/*
 * Draws in the box it is given; tinting works on a copy, so `style` keeps its own colours and an
 * unset `bottomColor` stays unset.
 */
#include "engine/ui/ui_graphic.h"

namespace engine {

void UiBox::Paint(DrawList& list, const Rect& box) const {
  BoxStyle tinted = style;
  tinted.color = style.color * tint;
  tinted.borderColor = style.borderColor * tint;
  if (style.bottomColor) tinted.bottomColor = *style.bottomColor * tint;
  list.DrawBox(box, tinted, fill);
}

void UiImage::Paint(DrawList& list, const Rect& box) const {
  if (picture) list.DrawPicture(box, picture, tint, outline, fill);
}

}  // namespace engine
