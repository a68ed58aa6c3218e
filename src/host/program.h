#pragma once

#include <functional>

#include "host/options.h"

namespace host {

/// Hands a new engine its providers and scenes, and loads the first.
using StartGame = std::function<void(const Options&)>;

/// The whole program: reads the command line, runs the game until it is told to quit, and gives the exit code.
/// Whatever stops it early is one line on standard error.
int RunProgram(int argc, const char* const* argv, const StartGame& startGame);

}  // namespace host
