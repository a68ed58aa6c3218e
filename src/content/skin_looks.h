#pragma once

#include "catalog/item_so.h"
#include "engine/core/json.h"

namespace content {

/// Gives a skin its portrait and its prefab, from its entry in assets/skins.json. A "tint" there multiplies all
/// its colours.
void DressSkin(catalog::ItemSO& item, const engine::JsonNode& entry);

}  // namespace content
