/*
 * Sends each line to the engine's sink if one is set, and otherwise to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/engine.h"

namespace engine::log {

void Write(Level level, std::string_view line) {
  if (Engine::Exists() && Engine::Current().Setup().log) {
    Engine::Current().Setup().log(level, line);
  } else {
    WriteToStandardError(level, line);
  }
}

void WriteToStandardError(Level level, std::string_view line) {
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // A string_view need not end in a null, so the precision limits what is read.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Exception(const std::exception& exception) { Error("Exception: {}", exception.what()); }

}  // namespace engine::log
