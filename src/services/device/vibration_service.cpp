/*
 * Passes vibration patterns to the device while a shared switch is on; single buzzes are turned
 * into patterns first, so the switch is tested in one place.
 */
#include "services/device/vibration_service.h"

#include <array>

#include "engine/core/shared.h"
#include "engine/device/device.h"

namespace services {
namespace {

struct VibrationSwitch {
  bool on = true;
};

}  // namespace

bool& VibrationService::IsEnabled() { return engine::Shared<VibrationSwitch>().on; }

void VibrationService::Vibrate(int64_t milliseconds) {
  // The first entry is the wait: 40 becomes {0, 40}, which buzzes at once.
  Pattern(std::array<int64_t, 2>{0, milliseconds}, engine::kNoRepeat);
}

void VibrationService::Pattern(std::span<const int64_t> pattern, int repeat) {
  if (IsEnabled()) engine::CurrentDevice().vibrate(pattern, repeat);
}

void VibrationService::Cancel() { engine::CurrentDevice().cancelVibration(); }

}  // namespace services
