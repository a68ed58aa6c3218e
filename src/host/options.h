#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace host {

/// The command line.
struct Options {
  std::filesystem::path dataFolder;  ///< Empty for the user's own.
  glm::ivec2 size{1280, 720};
  std::optional<uint64_t> seed;
  std::string scene = "game";
  std::filesystem::path remoteValues;  ///< Empty for the shipped ones.
  bool offline = false;
  bool cheats = false;
  std::optional<int> frames;
  bool headless = false;
  std::filesystem::path screenshot;
};

/// Nothing, once the help is printed, if that is what was asked for. Throws one line for a wrong argument.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace host
