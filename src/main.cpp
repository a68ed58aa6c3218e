/*
 * Hands the program's runner a callback that starts the game from the given options.
 */
#include "content/start_up.h"
#include "host/program.h"

int main(int argc, char** argv) {
  return host::RunProgram(argc, argv, [](const host::Options& options) {
    content::StartGame({.scene = options.scene, .remoteValues = options.remoteValues, .cheats = options.cheats});
  });
}
