/*
 * Routes the game's advertisement requests to the manager of each format, with one flag as the
 * gate. InitAdService starts a routine that hands over the consent, waits for the mediation and
 * then sets the flag. Loads made earlier each wait in a routine of their own, while the other
 * gated calls test the flag once and do not wait. The position and availability queries and the
 * app-open calls pass straight through without looking at it.
 */
#include "services/ads/ad_service.h"

#include "services/ads/collapsible_banner_ad_manager.h"
#include "services/ads/interstitial_ad_manager.h"
#include "services/ads/mrec_ad_manager.h"
#include "services/ads/open_ads_manager.h"
#include "services/ads/rewarded_ad_manager.h"

namespace services {
namespace {

struct BannerTap {
  bool happened = false;
};

}  // namespace

bool& AdService::isBannerClick() { return engine::Shared<BannerTap>().happened; }

engine::Routine AdService::Initialise() {
  const providers::Providers& outside = providers::Outside();
  // Handed over before Initialize, so the mediation starts with the player's choice. Whatever
  // Refused() does not report as a refusal is passed on as consent.
  outside.mediation.SetPrivacy(/*hasConsent=*/!outside.consent.Refused(), /*doNotSell=*/false);
  co_await outside.mediation.Initialize();
  // Reached only once the mediation has answered. If it never does, the flag stays false and
  // waiting loads never run.
  _isFinishInitialized = true;
}

// Tests the flag before it waits, so an action requested after initialisation loses no frame.
// Before that it looks again every frame.
engine::Routine AdService::WaitAndCall(std::function<void()> action) {
  while (!_isFinishInitialized) co_await engine::NextFrame{};
  action();
}

void AdService::InitAdService() { StartRoutine(Initialise()); }

void AdService::LoadBanner(PositionADS position, bool displayOnLoad, engine::Color color) {
  // Captures by value, because the action may run many frames after this call has returned and its
  // parameters are gone.
  AfterInitialisation([=] { BannerAdManager::Instance().LoadAd(position, displayOnLoad, color); });
}

void AdService::DisplayBanner() {
  if (_isFinishInitialized) BannerAdManager::Instance().DisplayAd();
}

void AdService::HideBanner() {
  if (_isFinishInitialized) BannerAdManager::Instance().HideAd();
}

void AdService::DestroyBanner() {
  if (_isFinishInitialized) BannerAdManager::Instance().DestroyAd();
}

void AdService::ChangePositionBanner(PositionADS position) {
  if (_isFinishInitialized) BannerAdManager::Instance().ChangeAdPosition(position);
}

PositionADS AdService::GetPositionBanner() { return BannerAdManager::Instance().GetCurrentPosition(); }

// Reading does not clear the flag. It stays set until ResetBannerClicked, or a write through the
// reference from isBannerClick, clears it.
bool AdService::IsBannerClicked() { return isBannerClick(); }

void AdService::ResetBannerClicked() { isBannerClick() = false; }

void AdService::LoadMrec(PositionADS position, bool displayOnLoad) {
  AfterInitialisation([=] { MRecAdManager::Instance().LoadAd(position, displayOnLoad, engine::kClear); });
}

void AdService::DisplayMRec() {
  if (_isFinishInitialized) MRecAdManager::Instance().DisplayAd();
}

void AdService::HideMRec() {
  if (_isFinishInitialized) MRecAdManager::Instance().HideAd();
}

bool AdService::IsMrecShowing() { return MRecAdManager::Instance().IsShowingAds; }

void AdService::DestroyMRec() {
  if (_isFinishInitialized) MRecAdManager::Instance().DestroyAd();
}

void AdService::ChangePositionMRec(PositionADS position) {
  if (_isFinishInitialized) MRecAdManager::Instance().ChangeAdPosition(position);
}

PositionADS AdService::GetPositionMRec() { return MRecAdManager::Instance().GetCurrentPosition(); }

void AdService::LoadCollapsible(PositionADS position, bool displayOnLoad) {
  AfterInitialisation([=] { CollapsibleBannerAdManager::Instance().LoadAndShowBanner(position, displayOnLoad); });
}

void AdService::DisplayCollapsible() {
  if (_isFinishInitialized) CollapsibleBannerAdManager::Instance().DisplayBanner();
}

void AdService::HideCollapsible() {
  if (_isFinishInitialized) CollapsibleBannerAdManager::Instance().HideBanner();
}

void AdService::LoadInters() {
  AfterInitialisation([] { InterstitialAdManager::Instance().LoadInterstitial(0); });
}

void AdService::ShowInter(const std::string& intersSource, std::function<void()> completeAction) {
  if (_isFinishInitialized) {
    // The false marks this as no resume advertisement, so the format's switch and the interval
    // both apply.
    InterstitialAdManager::Instance().ShowInterstitial(intersSource, std::move(completeAction), false);
  } else if (completeAction) {
    // Runs inside this call, so a caller has to be ready for its action before ShowInter returns.
    // An empty action is allowed.
    completeAction();
  }
}

bool AdService::IsAvailableInter() { return InterstitialAdManager::Instance().IsAvailableToShow(); }

void AdService::LoadReward() {
  AfterInitialisation([] { RewardedAdManager::Instance().LoadRewardedAd(0); });
}

void AdService::ShowReward(const std::string& rewardedType, std::function<void(RewardedState)> rewardedAction) {
  if (_isFinishInitialized) {
    RewardedAdManager::Instance().ShowRewarded(std::move(rewardedAction), rewardedType);
  } else if (rewardedAction) {
    rewardedAction(RewardedState::NotAvailable);
  }
}

// Rests on AdUnitReady alone, where IsAvailableInter also weighs the switch, the interval and any
// full-screen advertisement still marked as showing.
bool AdService::IsAvailableRewarded() { return RewardedAdManager::Instance().AdUnitReady() != nullptr; }

void AdService::LoadAndShowOnOpenAdsIfAvailable() { OpenAdsManager::Instance().LoadAndShowOnOpenAdsIfAvailable(); }

// Sets the manager's field of the same name. Nothing in this class sets it back.
void AdService::DontShowOpenAds() { OpenAdsManager::Instance().DontShowOpenAds = true; }

// False covers both outcomes, ShowFailed and ShowSuccess, so it tells that the wait is over but
// not how it ended.
bool AdService::IsOpenAdsLoading() { return OpenAdsManager::Instance().openAdsState == OpenAdsState::Loading; }

}  // namespace services
