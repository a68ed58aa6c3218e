/*
 * Puts recording lambdas in place of the device's vibrate and cancel hooks, then drives the
 * service directly and through its debug screen. All calls land in one list, so the final check
 * covers their order too.
 */
#include <fmt/ranges.h>

#include "content/ui/buttons.h"
#include "content/ui/controls.h"
#include "engine/ui/canvas.h"
#include "services/device/vibration_service.h"
#include "services/device/vibration_test_ui.h"
#include "support/fingers.h"

namespace services {
namespace {

using Vibration = support::EngineTest;

void BuildDebugScreen(VibrationTestUI& screen) {
  using namespace content::ui;
  screen.Object().Add<engine::Canvas>();
  SceneObject& column = Column(screen.Object());
  // The test finds the controls by these same names when it taps them.
  screen.lightButton = TextButton<engine::UiButton>(column, "Light");
  screen.mediumButton = TextButton<engine::UiButton>(column, "Medium");
  screen.heavyButton = TextButton<engine::UiButton>(column, "Heavy");
  screen.patternButton = TextButton<engine::UiButton>(column, "Pattern");
  screen.enableToggle = Toggle(column, "Enabled");
}

TEST_F(Vibration, ReachesTheDeviceWhileSwitchedOnAndCanAlwaysBeCancelled) {
  std::vector<std::string> calls;
  engine::CurrentDevice().vibrate = [&](auto pattern, int repeat) {
    calls.push_back(fmt::format("{} from {}", fmt::join(pattern, " "), repeat));
  };
  engine::CurrentDevice().cancelVibration = [&] { calls.emplace_back("cancel"); };
  support::Make<VibrationTestUI>(BuildDebugScreen);
  Step();

  // Seconds become whole milliseconds by cutting, not rounding: 0.0129 gives 12.
  VibrationService::Custom(0.0129f);
  VibrationService::Pattern(std::array<int64_t, 2>{5, 10}, 0);
  // The tap on "Enabled" switches vibration off, so the last two taps add nothing to the list,
  // while the cancel after them still does.
  for (const char* control : {"Light", "Medium", "Heavy", "Pattern", "Enabled", "Light", "Pattern"})
    support::Finger(*this).Tap(control);
  VibrationService::Cancel();
  EXPECT_THAT(calls, testing::ElementsAre("0 12 from -1", "5 10 from 0", "0 40 from -1", "0 80 from -1",
                                          "0 150 from -1", "0 40 80 40 from -1", "cancel"));
}

}  // namespace
}  // namespace services
