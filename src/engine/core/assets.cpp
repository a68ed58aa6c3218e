/*
 * Finds the folder that holds the assets and parses JSON files from it. Reading a folder or a
 * single asset ends in the same file reader, which is given the assets/ path to name in its
 * errors.
 */
#include "engine/core/assets.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "engine/engine.h"

namespace engine {
namespace {

std::filesystem::path AssetPath(std::string_view name) {
  return Engine::Current().Setup().programFolder / "assets" / name;
}

}  // namespace

std::filesystem::path FindProgramFolder() {
  std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // From /game/build/bin this tries that folder, /game/build and /game, and stops at the root,
  // which has no relative part.
  for (auto folder = own; folder.has_relative_path(); folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / "assets")) return folder;
  }
  return own;
}

JsonNode ReadJsonFile(const std::filesystem::path& path, const std::string& source) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(source + ": cannot be opened");
  std::ostringstream text;
  text << file.rdbuf();
  return JsonNode::Parse(text.view(), source);
}

JsonNode ReadAsset(std::string_view name) { return ReadJsonFile(AssetPath(name), fmt::format("assets/{}", name)); }

std::vector<JsonNode> ReadAssetFolder(std::string_view folder) {
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder), error)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename());
  }
  // A folder that cannot be opened yields an end iterator, so the loop above is skipped and the
  // failure surfaces here.
  if (error) throw DataError(fmt::format("assets/{}: {}", folder, error.message()));
  // Directories are listed in no set order.
  std::ranges::sort(names);

  std::vector<JsonNode> files;
  files.reserve(names.size());
  for (const std::string& name : names) files.push_back(ReadAsset(fmt::format("{}/{}", folder, name)));
  return files;
}

}  // namespace engine
