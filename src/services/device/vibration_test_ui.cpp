/*
 * Connects debug buttons and a toggle to the vibration service, which holds the switch itself.
 */
#include "services/device/vibration_test_ui.h"

#include "engine/device/device.h"
#include "services/device/vibration_service.h"

namespace services {
namespace {

// No wait, 40 ms on, 80 ms still, 40 ms on: 160 ms in all.
constexpr int64_t kDoubleBuzz[] = {0, 40, 80, 40};

}  // namespace

void VibrationTestUI::OnStart() {
  lightButton->onClick.Add(this, &VibrationService::Light);
  mediumButton->onClick.Add(this, &VibrationService::Medium);
  heavyButton->onClick.Add(this, &VibrationService::Heavy);
  patternButton->onClick.Add(this, [] { VibrationService::Pattern(kDoubleBuzz, engine::kNoRepeat); });
  // Set before the listener is added, so that showing the current state does not write it back.
  enableToggle->SetOn(VibrationService::IsEnabled());
  enableToggle->onValueChanged.Add(this, [](bool on) { VibrationService::IsEnabled() = on; });
}

}  // namespace services
