#pragma once

#include "engine/core/json.h"
#include "support/test_engine.h"

namespace screenshots {

/// Starts the game and plays it up to the moment that an entry of shots.json describes. Every key is optional.
/// - The record: "tutorial" (a new player), or "gold", "speed", "jump", "skin", "zoom" and "owned" (slots filled).
/// - "after" so many seconds the player is put "at" a place, or "inBase", "facing" a yaw and with a creature to
/// "carry",
///   and the camera takes its "yaw" and "pitch".
/// - "waves", each of a "kind" and from a "z", replace the game's own. The "stick" is held, and the game runs for
/// "wait"
///   seconds. Then an element gets a "tap", and the "display" is hidden if that is false.
void StageGameShot(support::TestEngine& game, const engine::JsonNode& shot);

}  // namespace screenshots
