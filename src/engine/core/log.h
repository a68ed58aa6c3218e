#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Goes to the engine's sink, or to standard error when there is none.
void Write(Level level, std::string_view line);
void WriteToStandardError(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An error line that starts with "Exception: ".
void Exception(const std::exception& exception);

}  // namespace engine::log
