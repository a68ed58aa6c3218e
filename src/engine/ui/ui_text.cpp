#include "engine/ui/ui_text.h"

namespace engine {

// The height of a wrapping text is asked for before its element has been worked out, so a given width comes first.
Vec2 UiText::BoxSize() const {
  const UiRect& rect = UiRect::Of(Object());
  const bool widthGiven = Style().wrap && rect.size.x > 0 && rect.anchorMin.x == rect.anchorMax.x;
  // Whole units, so that the rounding errors of a moving element do not set the text anew.
  const Vec2 box = glm::ceil(rect.Box().Size() - 0.01f);
  return {widthGiven ? rect.size.x : box.x, box.y};
}

}  // namespace engine
