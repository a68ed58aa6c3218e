/*
 * Recognises the player and bots by collider tag, so that triggers can ignore everything else they
 * touch.
 */
#pragma once

#include "character/tags.h"
#include "engine/physics/collider.h"

namespace game {

inline constexpr std::string_view kBotTag = "Bot";

inline bool IsPlayer(const engine::Collider& collider) { return collider.HasTag(character::kPlayerTag); }
inline bool IsBot(const engine::Collider& collider) { return collider.HasTag(kBotTag); }

}  // namespace game
