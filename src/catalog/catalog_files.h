#pragma once

#include <functional>

#include "catalog/color_rarity_data.h"
#include "catalog/list_data_so.h"
#include "catalog/skin_data_list.h"
#include "catalog/upgrade_data_so.h"
#include "engine/core/json.h"

/// Reads the catalogues from their files. Each function throws an `engine::DataError` for what the game cannot use.
namespace catalog {

/// Gives an item its picture and its prefab, from the same entry of the file.
using Dresser = std::function<void(ItemSO& item, const engine::JsonNode& entry)>;

ListDataSO ReadBrainrots(const engine::JsonNode& file, const Dresser& dress);
SkinDataList ReadSkins(const engine::JsonNode& file, const Dresser& dress);
/// Every rarity must have a gradient.
ColorRarityData ReadRarityColors(const engine::JsonNode& file);
/// The speed, jump and rebirth tracks must be there.
UpgradeDataSO ReadUpgrades(const engine::JsonNode& file);

}  // namespace catalog
