#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace engine {

/// The folder that holds assets/ and fonts/: the program's own, or the nearest one above it.
std::filesystem::path FindProgramFolder();

/// Reads a file of assets/, such as "creatures.json". Throws a `DataError` when it is missing or not JSON.
JsonNode ReadAsset(std::string_view name);
/// Reads every JSON file in a folder of assets/, in order of name.
std::vector<JsonNode> ReadAssetFolder(std::string_view folder);

}  // namespace engine
