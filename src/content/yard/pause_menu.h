#pragma once

#include "character/components/pause_component.h"

namespace content::yard {

/// Gives the pause a menu on a screen stack of its own, which shows `help` and a button to resume.
void AddPauseMenu(engine::SceneObject& canvas, character::PauseComponent& pause, std::string_view help);

}  // namespace content::yard
