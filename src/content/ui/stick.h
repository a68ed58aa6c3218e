#pragma once

#include "content/ui/surfaces.h"
#include "engine/device/desktop_controls.h"

namespace content::ui {

struct StickFace {
  SceneObject& base;
  SceneObject& handle;
};

/// The look of a move stick, with its centre that far from the parent's bottom left corner.
StickFace Stick(SceneObject& parent, Vec2 centre, float size);

/// Where a key of the desktop puts its finger: on the element, unless that is hidden or covered.
engine::DesktopControls::Place KeyTarget(SceneObject& element);

}  // namespace content::ui
