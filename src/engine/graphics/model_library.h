#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/graphics/model.h"

namespace engine {

/// The model of that name in any file of assets/models/ (see the README there). Throws a `DataError` if there is none.
SharedModel LoadModel(std::string_view name);

/// Reads one model: an array of blocks, or an object with "blocks", "sheets" and "materials".
SharedModel ReadModel(const JsonNode& node);
Material ReadMaterial(const JsonNode& node);

}  // namespace engine
