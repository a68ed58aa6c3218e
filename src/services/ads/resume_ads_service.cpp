/*
 * Decides on a return to the game whether to show an advertisement, and of which kind. OnAppPause
 * filters the return and starts ShowAfterReturn, which waits, checks again and hands over to
 * OpenAdsManager or to ShowInterstitial. When an observer is set, ShowInterstitial clears the
 * smaller formats off the screen first and passes on a restore function that brings them back.
 */
#include "services/ads/resume_ads_service.h"

#include "services/ads/ad_service.h"
#include "services/ads/interstitial_ad_manager.h"
#include "services/ads/open_ads_manager.h"
#include "services/ads/rewarded_ad_manager.h"

namespace services {
namespace {

using foundation::PreferenceService;

constexpr float kSettleTime = 0.5f;

bool AnyAdShowing() {
  return InterstitialAdManager::Instance().IsShowingAds() || RewardedAdManager::Instance().IsShowingAds() ||
         OpenAdsManager::Instance().IsShowingAds();
}

}  // namespace

void ResumeAdsService::OnStart() {
  if (BeganAsFirstOpen()) {
    PreferenceService::Instance()->UpdateFirstOpen();
  } else {
    PreferenceService::Instance()->SetShowResumeAds(true);
  }
}

void ResumeAdsService::OnAppPause(bool hasPause) {
  if (hasPause || !PreferenceService::Instance()->CanShowResumeAds() || !AdManager::IsEnableResumeAds()) return;
  // The flag is used up just by a return that passed the checks above.
  if (std::exchange(DontShowResumeAds, false) || AnyAdShowing()) return;
  engine::StartTask(*this, ShowAfterReturn());
}

engine::Routine ResumeAdsService::ShowAfterReturn() {
  co_await engine::Seconds{kSettleTime};
  if (AdService::instance->IsBannerClicked()) {
    AdService::instance->ResetBannerClicked();
    co_return;
  }
  if (AnyAdShowing()) co_return;

  if (RemoteConfig().GetBool(RemoteKeys().KeyShowOpenAdsResume)) {
    OpenAdsManager::Instance().DisplayAds(true);
  } else if (InterstitialAdManager::Instance().AdUnitReady()) {
    co_await ShowInterstitial();
  }
}

engine::Routine ResumeAdsService::ShowInterstitial() {
  IAdService& ads = *AdService::instance;
  std::function<void()> restore = [] {};
  if (OnResumeAdsStateChange) {
    OnResumeAdsStateChange(true);
    const bool hadRectangle = ads.IsMrecShowing();
    if (hadRectangle) ads.HideMRec();
    ads.HideBanner();
    // Keeps a copy of the observer, so that the one told true is also told false, even if
    // SetStateResumeAds replaces it meanwhile.
    restore = [&ads, hadRectangle, observer = OnResumeAdsStateChange] {
      observer(false);
      ads.DisplayBanner();
      if (hadRectangle) ads.DisplayMRec();
    };
    // 500 / 1000.0f gives 0.5 seconds, where an integer division would give 0.
    co_await engine::Seconds{TimeDelayShowLoadingResume / 1000.0f};
  }

  if (AnyAdShowing()) {
    restore();
  } else {
    InterstitialAdManager::Instance().ShowInterstitial("Resume", restore, true);
  }
}

}  // namespace services
