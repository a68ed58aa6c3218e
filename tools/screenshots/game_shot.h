#pragma once

#include "engine/core/json.h"
#include "support/test_engine.h"

namespace screenshots {

/// Starts the game and plays it up to the moment that an entry of shots.json describes.
void StageGameShot(support::TestEngine& game, const engine::JsonNode& shot);

}  // namespace screenshots
