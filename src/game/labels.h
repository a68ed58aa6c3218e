#pragma once

#include "catalog/color_rarity_data.h"
#include "engine/graphics/text.h"
#include "foundation/money/money.h"

namespace game {

/// "1.5K": money as every label of the game shows it.
std::string ShortMoney(const foundation::Money& amount);
/// With blanks for underscores, and without accents.
std::string ReadableName(std::string name);
/// Writes the rarity's name in its colours.
void ShowRarity(engine::Text& label, catalog::BrainrotRarity rarity, const catalog::ColorRarityData& colors);

}  // namespace game
