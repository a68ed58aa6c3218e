#pragma once

#include <string>
#include <string_view>

namespace foundation {

/// The services' logger. Only errors reach the log.
class GameLogger {
 public:
  static void Log(std::string_view /*message*/) {}
  static void LogWarning(std::string_view /*message*/) {}
  static void LogError(std::string_view message);
  static void LogException(const std::string& message);
  static std::string GetLogMessage(std::string_view message, std::string_view color);
};

}  // namespace foundation
