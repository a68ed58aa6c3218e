#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace engine {

/// The folder that holds assets/ and fonts/: the program's own, or the nearest one above it.
std::filesystem::path FindProgramFolder();

/// Throws a `DataError` that names `source` when the file is missing or not JSON.
JsonNode ReadJsonFile(const std::filesystem::path& path, const std::string& source);
/// Reads a file of assets/, such as "creatures.json".
JsonNode ReadAsset(std::string_view name);
/// Reads every JSON file in a folder of assets/, in order of name.
std::vector<JsonNode> ReadAssetFolder(std::string_view folder);

}  // namespace engine
