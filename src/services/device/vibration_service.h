#pragma once

#include <cstdint>
#include <span>

namespace services {

/// The device's vibrator, behind a switch that is on at every start. The game's own feedback goes through
/// `MasterAudio` instead.
class VibrationService {
 public:
  static bool& IsEnabled();

  static void Light() { Vibrate(40); }
  static void Medium() { Vibrate(80); }
  static void Heavy() { Vibrate(150); }
  static void Custom(float seconds) { Vibrate(static_cast<int64_t>(seconds * 1000)); }
  static void Vibrate(int64_t milliseconds);
  /// Milliseconds, alternately still and vibrating. It goes on for ever from the index `repeat`; -1 plays it once.
  static void Pattern(std::span<const int64_t> pattern, int repeat);
  /// Also while the switch is off.
  static void Cancel();
};

}  // namespace services
