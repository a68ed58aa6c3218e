/*
 * Builds the picture of a round stick, a translucent dish with a slab for its handle, and makes
 * callbacks that tell where on the screen an element can be pressed at the moment they are called.
 */
#include "content/ui/stick.h"

#include "engine/core/shared.h"
#include "engine/ui/interface.h"

namespace content::ui {

StickFace Stick(SceneObject& parent, Vec2 centre, float size) {
  constexpr float kHandleShare = 0.44f;
  const engine::BoxStyle dish{.color = CurrentTheme().ink.WithAlpha(0.25f),
                              .radius = kPill,
                              .borderWidth = kRim,
                              .borderColor = engine::kWhite.WithAlpha(0.7f)};
  SceneObject& base = Box(parent, "Stick", dish, Placement::Centred(anchor::kBottomLeft, centre, Vec2(size))).Object();
  SceneObject& handle = AddElement(base, "Handle", Placement::Flowing(Vec2(size * kHandleShare)));
  Slab(handle, Tone::Plain, kPill);
  return {base, handle};
}

engine::DesktopControls::Place KeyTarget(SceneObject& element) {
  return [target = engine::Ref<SceneObject>(element)]() -> std::optional<engine::Rect> {
    // The callback holds a reference and may be called long after the element was hidden or
    // removed, so both are tested each time.
    if (!target || !target->ActiveInScene()) return std::nullopt;
    const engine::Rect rect = engine::UiRect::Of(*target).ScreenRect();
    const SceneObject* touched = engine::Shared<engine::Interface>().ElementAt(rect.Centre());
    // The touch may be taken by an ancestor on the element's behalf, hence the test upwards from
    // the target.
    if (!touched || !target->IsUnder(*touched)) return std::nullopt;
    return rect;
  };
}

}  // namespace content::ui
