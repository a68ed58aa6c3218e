#pragma once

#include <array>
#include <string_view>

namespace catalog {

/// Also names the zones of the course, from the nearest to the farthest.
enum class BrainrotRarity { Common, Uncommon, Rare, Epic, Legendary, Mythic, Cosmic, Secret, Celestial };

inline constexpr std::array<std::string_view, 9> kRarityNames{"Common", "Uncommon", "Rare",   "Epic",     "Legendary",
                                                              "Mythic", "Cosmic",   "Secret", "Celestial"};

constexpr std::string_view NameOf(BrainrotRarity rarity) { return kRarityNames.at(static_cast<size_t>(rarity)); }

}  // namespace catalog
