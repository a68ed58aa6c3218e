/*
 * Carries one interstitial request at a time from the call to its answer. ShowInterstitial stores
 * the callback, checks the conditions and either answers at once or shows a ready unit; the
 * display events then finish the job. The stored callback doubles as the mark of an open request,
 * and ResumeToGame is what releases it.
 */
#include "services/ads/interstitial_ad_manager.h"

#include "services/ads/rewarded_ad_manager.h"

namespace services {
namespace {

constexpr int kCountedInterstitials = 20;

}  // namespace

InterstitialAdManager::InterstitialAdManager()
    : WaterfallAdManager(providers::AdFormat::Interstitial, RemoteKeys().KeyListInterstitialId) {
  events_.displayed.Add(this, &InterstitialAdManager::OnDisplayed);
  events_.displayFailed.Add(this, &InterstitialAdManager::OnDisplayFailed);
  events_.clicked.Add(this, &InterstitialAdManager::OnClicked);
  events_.hidden.Add(this, &InterstitialAdManager::OnHidden);
}

void InterstitialAdManager::ShowInterstitial(const std::string& intersSource,
                                             std::function<void()> callbackAfterShowInter, bool isResumeAd) {
  // An empty callback would look like no open request, so a function that does nothing takes its
  // place.
  if (!callbackAfterShowInter) callbackAfterShowInter = [] {};
  eventTrackingService.InterCallShow(intersSource);
  // Must come before the source is stored: a refused second request would otherwise relabel the
  // events of the one still open.
  if (_callbackEndInter) return callbackAfterShowInter();
  _currentIntersSource = intersSource;
  _callbackEndInter = std::move(callbackAfterShowInter);
  if (!isResumeAd && !(IsEnableAds() && IsEnoughTimeToShow())) return ResumeToGame();

  eventTrackingService.InterCanShow(intersSource);
  if (!AdUnitReady()) {
    ResumeToGame();
    Load(0);
    eventTrackingService.InterNotReady(intersSource, WhyNotReady());
  } else if (remoteConfig.GetInteger(RemoteKeys().KeyMinFPSInters) < preferenceService.GetLastGameFPS()) {
    // Reached only when the last frame rate is above the floor: with a floor of 30, a rate of 30
    // is refused and 31 is shown.
    ShowReady();
  } else {
    eventTrackingService.InterNotReady(intersSource, AdsFailReason::LowFPS);
    ResumeToGame();
  }
}

bool InterstitialAdManager::IsAvailableToShow() const {
  return IsEnableAds() && IsEnoughTimeToShow() && !IsShowingAds() && !RewardedAdManager::Instance().IsShowingAds() &&
         AdUnitReady();
}

bool InterstitialAdManager::IsEnoughTimeToShow() const {
  return SecondsSinceFullScreenAd() > static_cast<double>(remoteConfig.GetInteger(RemoteKeys().KeyAdsInterval));
}

void InterstitialAdManager::ResumeToGame() {
  // The member is emptied before the call, so the callback may open a new request, and a second
  // ResumeToGame does nothing.
  if (const auto callback = std::exchange(_callbackEndInter, nullptr)) callback();
}

void InterstitialAdManager::OnDisplayed(const providers::AdInfo& ad) {
  MarkShowing();
  eventTrackingService.InterShow(_currentIntersSource, ad.network);
  if (preferenceService.GetCountInterShow() >= kCountedInterstitials) return;
  preferenceService.IncreaseInterShow();
  eventTrackingService.CountInterShow(preferenceService.GetCountInterShow());
}

void InterstitialAdManager::OnDisplayFailed(const providers::AdInfo& ad, const providers::AdError& error) {
  // Unlike OnHidden, a failure does not restart the interval, so it does not hold back the next
  // attempt.
  ClearShowingSoon();
  eventTrackingService.InterShowFail(_currentIntersSource, ad.network, error.code);
  ResumeToGame();
  Load(0);
}

void InterstitialAdManager::OnHidden(const providers::AdInfo& ad) {
  Load(0);
  RestartInterstitialInterval();
  ClearShowingSoon();
  eventTrackingService.InterClose(_currentIntersSource, ad.network);
  // Comes last because the callback may open another request, which would replace
  // _currentIntersSource before the close was reported and should meet the restarted interval.
  ResumeToGame();
}

}  // namespace services
