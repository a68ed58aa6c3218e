#pragma once

#include "engine/core/task.h"
#include "foundation/preferences/preference_service.h"
#include "services/ads/ad_types.h"
#include "services/analytics/ad_tracking_service.h"
#include "services/config/remote_config.h"

namespace services {

/// Base of the managers of the advertisement formats: what they share, and whether a format may load and show.
class AdManager : public engine::Referable {
 public:
  /// Switches off every format but the rewarded one.
  static bool& AdsDisabled();

  /// The remote switch of this format.
  virtual const std::string& GetKeyRemoteEnable() const = 0;

  bool IsEnableAds() const { return IsEnableRewardAds() && !AdsDisabled(); }
  bool IsEnableRewardAds() const { return remoteConfig.GetBool(GetKeyRemoteEnable()); }
  static bool IsEnableResumeAds() { return RemoteConfig().GetBool(RemoteKeys().KeyResumeAdsEnabled) && !AdsDisabled(); }

  static providers::ScreenPlace ConvertPositionToAppLovinPosition(PositionADS position);
  static providers::DirectPlace ConvertPositionToAdmobPosition(PositionADS position);
  /// None for the three centre positions.
  static std::optional<std::string> ConvertPositionToCollapsibleBannerPosition(PositionADS position);

 protected:
  /// Calls `action` after that much game time.
  engine::TaskHandle After(float seconds, std::function<void()> action);

  const providers::RemoteValues& remoteConfig = RemoteConfig();
  foundation::IPreferenceService& preferenceService = *foundation::PreferenceService::Instance();
  IAdTrackingService& eventTrackingService = AdTrackingService::Instance();
  const SDKConfigSetting& sdkConfigSetting = SDKConfigSetting::Required();
};

/// What the interstitial, rewarded and app-open formats share.
class FullScreenAdManager : public AdManager {
 public:
  /// From the request until a second after the advertisement closed or failed: a resume in that time is its own end.
  bool IsShowingAds() const { return showing_; }
  /// Whole calendar seconds; a double, as the stored time may be any 64-bit number.
  static double SecondsSinceFullScreenAd();

 protected:
  void MarkShowing();
  void ClearShowingSoon();
  /// Calls `reload` after 2, 4, 8 and so on up to 64 seconds, by the number of failures in a row. A manager has one
  /// retry under way at a time: a later one takes the place of the earlier.
  void BackOff(std::function<void()> reload);
  /// Drops the retry under way, for a load that starts now in its place.
  void CancelRetry() { retry_.Cancel(); }
  void RestartInterstitialInterval();

  int retryAttempt = 0;

 private:
  bool showing_ = false;
  int showings_ = 0;
  engine::TaskHandle retry_;
};

}  // namespace services
