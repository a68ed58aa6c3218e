#include "host/machine.h"

#include <SDL.h>

#include <chrono>
#include <fstream>

#include "engine/core/log.h"

namespace host {
namespace {

std::optional<std::string> ProcessorName() {
  constexpr std::string_view kSeparator = ": ";
  std::ifstream file("/proc/cpuinfo");
  for (std::string line; std::getline(file, line);) {
    const size_t separator = line.find(kSeparator);
    if (line.starts_with("model name") && separator != line.npos) return line.substr(separator + kSeparator.size());
  }
  return std::nullopt;
}

}  // namespace

engine::SystemInfo DescribeSystem() {
  engine::SystemInfo system;
  system.processor = ProcessorName().value_or(system.processor);
  system.processorCount = SDL_GetCPUCount();
  system.memoryMegabytes = SDL_GetSystemRAM();
  return system;
}

std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "tidehaul"), SDL_free);
  if (!folder) throw std::runtime_error(fmt::format("there is no data folder ({}); give --data-dir", SDL_GetError()));
  return folder.get();
}

double ReadCalendar() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void OpenUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) engine::log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace host
