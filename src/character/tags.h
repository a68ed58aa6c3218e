/*
 * Gives the player's tag one spelling for all who compare it.
 */
#pragma once

#include <string_view>

namespace character {

inline constexpr std::string_view kPlayerTag = "Player";

}  // namespace character
