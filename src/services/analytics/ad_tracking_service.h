/*
 * Declares the reporting interface that the ad managers call and the class that implements it. The
 * operations are grouped by format: banners, interstitials, rewarded advertisements and
 * rectangles, with the revenue events last. Callers get the implementation as an
 * IAdTrackingService from Instance, so a new step has to be added to the interface as well as to
 * the class. The operations return nothing, and a caller learns nothing about delivery.
 */
#pragma once

#include "providers/ad_mediation.h"
#include "providers/direct_ads.h"

namespace services {

// The values serve as indexes into a table of names in the implementation, so their order matters:
// NoInternet is 1 and must match the second name. Adding or moving a value means changing that
// table too.
enum class AdsFailReason { NoFills, NoInternet, LowFPS };

/// What the reports call the direct network.
inline constexpr const char* kDirectNetworkName = "admob";

/// One operation for each step in an advertisement's life.
class IAdTrackingService {
 public:
  using Text = const std::string&;
  using AdInfo = providers::AdInfo;
  using AdValue = providers::AdValue;
  using ResponseInfo = providers::ResponseInfo;

  // Virtual, so that an implementation can be destroyed through a pointer to the interface.
  virtual ~IAdTrackingService() = default;

  // SmartBannerAdManager calls this whenever a banner has loaded, even if the view is hidden at
  // that moment.
  virtual void BannerShow(Text adNetwork) = 0;
  virtual void BannerClick(Text adNetwork) = 0;
  // Called on each failed load, so a run of reloads that keep failing gives one event per attempt.
  virtual void BannerLoadFail(Text error) = 0;
  virtual void CollapsibleBannerShow() = 0;
  virtual void CollapsibleBannerClick() = 0;
  virtual void CollapsibleBannerLoadFail(Text error) = 0;

  virtual void InterCallShow(Text intersSource) = 0;
  virtual void InterReady(Text adNetwork) = 0;
  virtual void InterCanShow(Text intersSource) = 0;
  // The reason is a value of the enumeration, so callers need not know the text that is reported.
  virtual void InterNotReady(Text intersSource, AdsFailReason reason) = 0;
  virtual void InterLoadFailed(Text errorCode, Text message) = 0;
  virtual void InterShowFail(Text intersSource, Text adNetwork, Text error) = 0;
  virtual void InterShow(Text intersSource, Text adNetwork) = 0;
  virtual void InterClose(Text intersSource, Text adNetwork) = 0;
  virtual void InterClick(Text intersSource, Text adNetwork) = 0;
  virtual void CountInterShow(int count) = 0;

  virtual void RewardReady(Text adsNetwork) = 0;
  // For a list of units this comes once per walk, when the last one has failed, and carries that
  // last unit's error.
  virtual void RewardedLoadFailed(Text errorCode, Text message) = 0;
  // Opens the sequence of a rewarded request. RewardNotReady follows when nothing can be shown;
  // otherwise RewardShow or RewardShowFail comes next.
  virtual void RewardClickToShow(Text rewardedType) = 0;
  virtual void RewardNotReady(Text rewardedType, AdsFailReason reason) = 0;
  virtual void RewardShow(Text rewardedType, Text adsNetwork) = 0;
  virtual void RewardShowFail(Text rewardedType, Text error, Text adsNetwork) = 0;
  virtual void RewardClick(Text rewardedType, Text adsNetwork) = 0;
  // Follows the report that the reward was earned, which need not wait for the close.
  virtual void RewardComplete(Text rewardedType, Text adsNetwork) = 0;
  virtual void RewardSkip(Text rewardedType) = 0;

  virtual void MRecShow(Text adNetwork) = 0;
  virtual void MRecClick(Text adNetwork) = 0;
  virtual void MRecLoadFail(Text error) = 0;

  // The direct network's amounts come in millionths and are converted by the implementation;
  // callers pass the value as they received it.
  virtual void MRecAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) = 0;
  virtual void OpenAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) = 0;
  virtual void CollapsibleBannerAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) = 0;
  virtual void ImmersiveAdPaidEvent(const AdValue& adValue, Text adSource, Text adUnit) = 0;
  // Here the amount is already in whole currency units, unlike the AdValue operations above.
  virtual void AdRevenuePaidEvent(const AdInfo& adInfo) = 0;
};

/// Turns the steps into analytics and attribution events. The back ends rely on every name as it stands.
class AdTrackingService : public IAdTrackingService {
 public:
  static IAdTrackingService& Instance();

  // Not part of IAdTrackingService, so it cannot be called on the reference that Instance returns.
  void InterClickToShow(Text intersSource);

  void BannerShow(Text adNetwork) override;
  void BannerClick(Text adNetwork) override;
  void BannerLoadFail(Text error) override;
  void CollapsibleBannerShow() override;
  void CollapsibleBannerClick() override;
  void CollapsibleBannerLoadFail(Text error) override;

  void InterCallShow(Text intersSource) override;
  void InterReady(Text adNetwork) override;
  void InterCanShow(Text intersSource) override;
  void InterNotReady(Text intersSource, AdsFailReason reason) override;
  void InterLoadFailed(Text errorCode, Text message) override;
  void InterShowFail(Text intersSource, Text adNetwork, Text error) override;
  void InterShow(Text intersSource, Text adNetwork) override;
  void InterClose(Text intersSource, Text adNetwork) override;
  void InterClick(Text intersSource, Text adNetwork) override;
  void CountInterShow(int count) override;

  void RewardReady(Text adsNetwork) override;
  void RewardedLoadFailed(Text errorCode, Text message) override;
  void RewardClickToShow(Text rewardedType) override;
  void RewardNotReady(Text rewardedType, AdsFailReason reason) override;
  void RewardShow(Text rewardedType, Text adsNetwork) override;
  void RewardShowFail(Text rewardedType, Text error, Text adsNetwork) override;
  void RewardClick(Text rewardedType, Text adsNetwork) override;
  void RewardComplete(Text rewardedType, Text adsNetwork) override;
  void RewardSkip(Text rewardedType) override;

  void MRecShow(Text adNetwork) override;
  void MRecClick(Text adNetwork) override;
  void MRecLoadFail(Text error) override;

  void MRecAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) override;
  void OpenAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) override;
  void CollapsibleBannerAdPaidEvent(const AdValue& adValue, const ResponseInfo& responseInfo) override;
  void ImmersiveAdPaidEvent(const AdValue& adValue, Text adSource, Text adUnit) override;
  void AdRevenuePaidEvent(const AdInfo& adInfo) override;
};

}  // namespace services
