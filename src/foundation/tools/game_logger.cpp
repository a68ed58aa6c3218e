/*
 * Puts a bold, coloured prefix in rich-text tags before error messages and hands them to the
 * engine's log, while exception messages go there untagged, wrapped in a `std::runtime_error`.
 */
#include "foundation/tools/game_logger.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace foundation {

void GameLogger::LogError(std::string_view message) { engine::log::Error("{}", GetLogMessage(message, "red")); }

void GameLogger::LogException(const std::string& message) { engine::log::Exception(std::runtime_error(message)); }

std::string GameLogger::GetLogMessage(std::string_view message, std::string_view color) {
  return fmt::format("<color={0}><b><size=14>GameLog:</size></b></color> {1}", color, message);
}

}  // namespace foundation
