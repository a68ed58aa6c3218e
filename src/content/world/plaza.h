#pragma once

#include "content/world/looks.h"
#include "engine/core/json.h"

namespace content {

/// Home, from assets/map.json: its ground, its shops and stands, and the volumes that tell the player has come back.
void AddPlaza(const engine::JsonNode& map, const Look& look);

}  // namespace content
