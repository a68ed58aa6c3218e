#pragma once

#include "foundation/singletons/singleton.h"
#include "services/ads/waterfall_ad_manager.h"

namespace services {

/// Shows interstitials, paced by an interval and a frame-rate floor.
class InterstitialAdManager : public WaterfallAdManager, public foundation::PlainSingleton<InterstitialAdManager> {
 public:
  InterstitialAdManager();

  const std::string& GetKeyRemoteEnable() const override { return RemoteKeys().KeyIntersEnabled; }

  void LoadInterstitial(int index) { Load(index); }
  /// Calls back exactly once: at once when it refuses, as it does while another request is open, or else when the
  /// advertisement has closed or failed. A resume advertisement ignores the switch and the interval.
  void ShowInterstitial(const std::string& intersSource, std::function<void()> callbackAfterShowInter, bool isResumeAd);
  bool IsAvailableToShow() const;
  bool IsEnoughTimeToShow() const;
  /// Answers the open request, if there is one.
  void ResumeToGame();

 private:
  bool MayLoad() const override { return IsEnableAds(); }
  void ReportLoaded(const std::string& network) override { eventTrackingService.InterReady(network); }
  void ReportAllFailed(const providers::AdError& error) override {
    eventTrackingService.InterLoadFailed(error.code, error.message);
  }

  void OnDisplayed(const providers::AdInfo& ad);
  void OnDisplayFailed(const providers::AdInfo& ad, const providers::AdError& error);
  void OnClicked(const providers::AdInfo& ad) { eventTrackingService.InterClick(_currentIntersSource, ad.network); }
  void OnHidden(const providers::AdInfo& ad);

  std::string _currentIntersSource;
  std::function<void()> _callbackEndInter;  ///< Set exactly while a request is open.
};

}  // namespace services
