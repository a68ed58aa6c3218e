/*
 * Runs one collapsible banner on the direct network. The first permitted load creates the view and
 * connects its events; later loads use the same view until it is destroyed. Each event goes on to
 * the tracking service, and a failed load also asks the base class to consider a reload.
 */
#include "services/ads/collapsible_banner_ad_manager.h"

#include "services/ads/ad_service.h"

namespace services {

void CollapsibleBannerAdManager::LoadAndShowBanner(PositionADS position, bool displayOnLoad) {
  if (!IsEnableAds()) return;
  if (!bannerView) CreateView(position);
  const std::optional<std::string> edge = ConvertPositionToCollapsibleBannerPosition(position);
  // A centre position stops here, after the view exists but before anything is loaded, so
  // adPosition keeps the last position that Reload can use.
  if (!edge) return;
  adPosition = position;
  bannerView->Load({{"collapsible", *edge}});
  bannerView->SetShown(displayOnLoad);
}

void CollapsibleBannerAdManager::CreateView(PositionADS position) {
  bannerView = providers::Outside().directAds.CreateBanner(AdUnitId, providers::BannerSize::AdaptiveFullWidth,
                                                           ConvertPositionToAdmobPosition(position));
  // Connected before the first Load, so that no result of it can be missed.
  bannerView->loaded.Add(this, &CollapsibleBannerAdManager::OnLoaded);
  bannerView->loadFailed.Add(this, &CollapsibleBannerAdManager::OnLoadFailed);
  bannerView->clicked.Add(this, &CollapsibleBannerAdManager::OnClicked);
  bannerView->paid.Add(this, &CollapsibleBannerAdManager::OnPaid);
}

void CollapsibleBannerAdManager::DisplayBanner() {
  if (bannerView && IsEnableAds()) bannerView->SetShown(true);
}

void CollapsibleBannerAdManager::HideBanner() {
  // Does not ask IsEnableAds, unlike DisplayBanner: a banner already on screen can still be hidden
  // after advertisements are switched off.
  if (bannerView) bannerView->SetShown(false);
}

void CollapsibleBannerAdManager::OnLoaded() {
  _retryLoadBanner = 0;
  eventTrackingService.CollapsibleBannerShow();
}

void CollapsibleBannerAdManager::OnLoadFailed(const providers::DirectAdError& error) {
  CheckReloadAd();
  eventTrackingService.CollapsibleBannerLoadFail(std::to_string(error.code));
}

void CollapsibleBannerAdManager::OnClicked() {
  AdService::isBannerClick() = true;
  eventTrackingService.CollapsibleBannerClick();
}

void CollapsibleBannerAdManager::OnPaid(const providers::AdValue& value) {
  eventTrackingService.CollapsibleBannerAdPaidEvent(value, bannerView->Response());
}

}  // namespace services
