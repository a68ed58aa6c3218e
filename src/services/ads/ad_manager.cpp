/*
 * Translates game positions into each advertising network's own places and keeps the timing that
 * the format managers share. Delays run through After, which starts a routine on the manager: one
 * clears the showing mark after an advertisement ends, another repeats a failed load after a
 * growing wait.
 */
#include "services/ads/ad_manager.h"

#include "foundation/tools/tool_utils.h"

namespace services {
namespace {

constexpr float kShowingAfterglow = 1;
constexpr int kLongestBackOffPower = 6;

struct AdSwitch {
  bool disabled = false;
};

engine::Routine CallAfter(float seconds, std::function<void()> action) {
  co_await engine::Seconds{seconds};
  action();
}

}  // namespace

bool& AdManager::AdsDisabled() { return engine::Shared<AdSwitch>().disabled; }

providers::ScreenPlace AdManager::ConvertPositionToAppLovinPosition(PositionADS position) {
  // The cast keeps the number, so ScreenPlace has to list its places in the order of PositionADS.
  // A number outside the enum becomes the bottom centre.
  const bool known = position >= PositionADS::TopLeft && position <= PositionADS::BottomRight;
  return known ? static_cast<providers::ScreenPlace>(position) : providers::ScreenPlace::BottomCenter;
}

providers::DirectPlace AdManager::ConvertPositionToAdmobPosition(PositionADS position) {
  using providers::DirectPlace;
  switch (position) {
    case PositionADS::TopLeft:
      return DirectPlace::TopLeft;
    case PositionADS::TopCenter:
      return DirectPlace::Top;
    case PositionADS::TopRight:
      return DirectPlace::TopRight;
    case PositionADS::Centered:
    case PositionADS::CenterLeft:
    case PositionADS::CenterRight:
      return DirectPlace::Center;
    case PositionADS::BottomLeft:
      return DirectPlace::BottomLeft;
    case PositionADS::BottomRight:
      return DirectPlace::BottomRight;
    default:
      return DirectPlace::Bottom;
  }
}

std::optional<std::string> AdManager::ConvertPositionToCollapsibleBannerPosition(PositionADS position) {
  const providers::DirectPlace place = ConvertPositionToAdmobPosition(position);
  if (place == providers::DirectPlace::Center) return std::nullopt;
  // Relies on DirectPlace listing the top places before Center and the bottom ones after it:
  // BottomRight gives "bottom".
  return place < providers::DirectPlace::Center ? "top" : "bottom";
}

engine::TaskHandle AdManager::After(float seconds, std::function<void()> action) {
  return engine::StartTask(*this, CallAfter(seconds, std::move(action)));
}

double FullScreenAdManager::SecondsSinceFullScreenAd() {
  // Both times become doubles before the subtraction, which could overflow in 64-bit integers. A
  // stored time later than now gives a negative result.
  return static_cast<double>(foundation::ToolUtils::GetCurrentUnixTimestampSeconds()) -
         static_cast<double>(foundation::PreferenceService::Instance()->GetLastTimeShowInters());
}

void FullScreenAdManager::MarkShowing() {
  showing_ = true;
  ++showings_;
}

// An earlier advertisement's wait must not clear the flag of the next.
void FullScreenAdManager::ClearShowingSoon() {
  // If showing 1 closes and showing 2 starts within the second, this wait holds 1 while showings_
  // is 2, so the flag stays set.
  After(kShowingAfterglow, [this, showing = showings_] {
    if (showing == showings_) showing_ = false;
  });
}

void FullScreenAdManager::BackOff(std::function<void()> reload) {
  ++retryAttempt;
  retry_.Cancel();
  // The count was raised above, so the first failure waits 1 << 1 = 2 seconds. The cap on the
  // power also keeps the shift in range however many failures follow.
  retry_ = After(static_cast<float>(1 << std::min(retryAttempt, kLongestBackOffPower)), std::move(reload));
}

void FullScreenAdManager::RestartInterstitialInterval() {
  preferenceService.SetLastTimeShowInters(foundation::ToolUtils::GetCurrentUnixTimestampSeconds());
}

}  // namespace services
