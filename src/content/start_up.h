#pragma once

#include <filesystem>
#include <string>

namespace content {

struct StartOptions {
  std::string scene = "game";          ///< Or "yard".
  std::filesystem::path remoteValues;  ///< Empty for the shipped ones.
  bool cheats = false;                 ///< F1 opens the debug panel.
};

/// Readies a fresh engine: the settings records, the local providers, the panels and the scenes. The next frame opens
/// the yard, or else the first scene, whose loading screen leads on to the game. Throws for any other scene.
void StartGame(const StartOptions& options = {});

}  // namespace content
