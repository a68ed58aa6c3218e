#pragma once

#include "engine/core/json.h"

namespace content {

/// Boats, balloons and other things that only stand or float about, from the "ornaments" of assets/looks.json. Where an
/// entry names several models, each run shows one of them.
void AddOrnaments(const engine::JsonNode& ornaments);

}  // namespace content
