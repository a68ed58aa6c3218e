#pragma once

#include "engine/scene/scene_object.h"

namespace content::yard {

/// The stick, the look swipe, the action buttons, the health bar and the pause menu for that player.
/// Returns the element that shows hints.
engine::SceneObject& AddHud(engine::SceneObject& player);

}  // namespace content::yard
