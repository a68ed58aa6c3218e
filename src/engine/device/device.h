#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class Network { NotReachable, CarrierData, LocalNetwork };

/// The `repeatFrom` of a vibration that is played once.
inline constexpr int kNoRepeat = -1;

/// What the machine says of itself at the start. A number that it does not tell is 0.
struct SystemInfo {
  std::string type = "Desktop";
  std::string model = "Desktop";
  std::string name = "Unknown";
  std::string operatingSystem = "Unknown";
  std::string processor = "Unknown";
  int processorCount = 1;
  int processorMegahertz = 0;
  int memoryMegabytes = 8192;
  float batteryLevel = -1;  ///< From 0 to 1; -1 without a battery.
  bool hasGyroscope = false;
  bool hasVibrator = false;

  std::string graphicsDevice = "None";
  std::string graphicsVendor = "None";
  std::string graphicsInterface = "None";
  int graphicsMemoryMegabytes = 0;
  int largestTexture = 0;  ///< Pixels along a side.
  int mostSamples = 0;     ///< To a pixel, when multisampling.
  bool hasComputeShaders = false;
  bool hasInstancing = false;
  bool hasMotionVectors = false;
};

/// The machine that the game runs on. The host keeps it up to date and fills in what the machine can do.
struct Device {
  Vec2 screenSize{1280, 720};  ///< Pixels.
  Vec4 safeInsets{0};          ///< Pixels lost to notches: left, bottom, right, top.
  float dotsPerInch = 160;
  Network network = Network::LocalNetwork;
  SystemInfo system;
  std::string applicationId = "game.tidehaul";
  std::string applicationVersion = "1.0.0";

  bool cursorVisible = true;
  bool cursorLocked = false;

  /// Seconds since 1970-01-01 UTC when the engine started. Without `readCalendar`, the date follows the frames.
  double calendarAtStart = 1'800'000'000;
  std::function<double()> readCalendar;

  /// Milliseconds, alternately still and vibrating, starting with still. After its end the pattern goes on from the
  /// index `repeatFrom`, if it has one. It replaces the pattern being played.
  std::function<void(std::span<const int64_t> pattern, int repeatFrom)> vibrate = [](auto, auto) {};
  std::function<void()> cancelVibration = [] {};
  std::function<void(std::string_view url)> openUrl = [](auto) {};

  /// The bridge to Android's classes: static integer fields by "class.field". Empty on any other system.
  std::map<std::string, int, std::less<>> androidFields;

  bool IsAndroid() const { return !androidFields.empty(); }
  Rect SafeArea() const { return {{safeInsets.x, safeInsets.y}, screenSize - Vec2(safeInsets.z, safeInsets.w)}; }
  /// Seconds since 1970-01-01 UTC.
  double CalendarTime() const;
  /// Throws when the system has no such field.
  int ReadAndroidField(std::string_view className, std::string_view field) const;
};

Device& CurrentDevice();

}  // namespace engine
