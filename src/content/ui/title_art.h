#pragma once

#include "content/ui/surfaces.h"

namespace content::ui {

/// The game's name, with letters of that size.
engine::UiText& Logo(SceneObject& parent, float size);

/// Covers the screen, and keeps touches from it, with a sunny sea on which some of the brainrots ride.
SceneObject& Seascape(SceneObject& parent);

}  // namespace content::ui
