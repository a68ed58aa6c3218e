#pragma once

#include "engine/graphics/text.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Rich text in an element. One that wraps needs to be given a width.
class UiText : public Text, public UiPaintable, public UiContent {
 public:
  void Paint(DrawList& list, const Rect& box) const override { Draw(list, box.Centre()); }
  Vec2 ContentSize() const override { return PreferredSize(); }

 protected:
  Vec2 BoxSize() const override;
};

}  // namespace engine
