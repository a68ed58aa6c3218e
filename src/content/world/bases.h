#pragma once

#include "engine/core/json.h"
#include "engine/scene/prefab.h"
#include "game/bases/game_control.h"

namespace content {

/// The row of bases, from the "bases" of assets/map.json, listed in the game controller.
void AddBases(game::GameControl& control, const engine::JsonNode& bases, const engine::Prefab& bot);

}  // namespace content
