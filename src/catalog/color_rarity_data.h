#pragma once

#include <algorithm>
#include <vector>

#include "catalog/brainrot_rarity.h"
#include "engine/core/color.h"

namespace catalog {

/// The gradient of each rarity, for its tags, its label and its zone.
struct ColorRarityData {
  struct RarityGradient {
    BrainrotRarity rarity = BrainrotRarity::Common;
    engine::Gradient gradient;
  };
  std::vector<RarityGradient> rarityGradients;

  /// The first entry of the rarity; null when it has none.
  const engine::Gradient* GetRarityColor(BrainrotRarity rarity) const {
    const auto found = std::ranges::find(rarityGradients, rarity, &RarityGradient::rarity);
    return found == rarityGradients.end() ? nullptr : &found->gradient;
  }
};

}  // namespace catalog
