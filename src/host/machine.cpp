/*
 * Gathers facts about the computer from the kernel, `/proc/cpuinfo` and SDL, and wraps the
 * system's data folder, clock and browser. A fact that cannot be read does not stop the
 * description: its field keeps its default or takes a plain fallback. Only a missing data folder
 * throws.
 */
#include "host/machine.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace host {
namespace {

/// The first value of that name in the kernel's description of the processors.
std::optional<std::string> ProcessorFact(std::string_view name) {
  constexpr std::string_view kSeparator = ": ";
  std::ifstream file("/proc/cpuinfo");
  for (std::string line; std::getline(file, line);) {
    // The kernel pads names with tabs before the colon, so the name is matched as a prefix and the
    // value is taken from after the separator.
    const size_t separator = line.find(kSeparator);
    if (line.starts_with(name) && separator != line.npos) return line.substr(separator + kSeparator.size());
  }
  return std::nullopt;
}

bool HasGyroscope() {
  // Starting and quitting are paired because SDL counts the users of a subsystem; a failed start
  // needs no quit.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
  bool found = false;
  for (int i = 0; i < SDL_NumSensors(); ++i) found |= SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO;
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return found;
}

}  // namespace

engine::SystemInfo DescribeSystem() {
  engine::SystemInfo system;
  if (utsname kernel{}; uname(&kernel) == 0) {
    system.name = kernel.nodename;
    system.operatingSystem = fmt::format("{} {}", kernel.sysname, kernel.release);
  }
  system.processor = ProcessorFact("model name").value_or(system.processor);
  system.processorCount = SDL_GetCPUCount();
  std::istringstream(ProcessorFact("cpu MHz").value_or("0")) >> system.processorMegahertz;
  system.memoryMegabytes = SDL_GetSystemRAM();

  // SDL reports -1 where it cannot tell the charge, and the level then keeps its default; 57
  // percent becomes 0.57.
  int batteryPercent = -1;
  SDL_GetPowerInfo(nullptr, &batteryPercent);
  if (batteryPercent >= 0) system.batteryLevel = static_cast<float>(batteryPercent) / 100;
  system.hasGyroscope = HasGyroscope();
  return system;
}

std::filesystem::path UserDataFolder() {
  // SDL allocates this string and the caller must free it with `SDL_free`; the returned path holds
  // its own copy.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "tidehaul"), SDL_free);
  if (!folder) throw std::runtime_error(fmt::format("there is no data folder ({}); give --data-dir", SDL_GetError()));
  return folder.get();
}

// This clock follows the system's time, so it can jump, even backwards, when that is set.
double ReadCalendar() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void OpenUrl(std::string_view url) {
  // A view need not end in a null character, which SDL's C string requires, hence the copy.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) engine::log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace host
