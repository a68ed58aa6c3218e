/*
 * Shows the rectangle through one of two back ends, chosen by direct_. Without it, each public
 * call goes to the base class; with it, the calls work on a view from the direct network that the
 * first permitted load creates. The direct view's load and click events feed the same handlers
 * under a fixed network name, while its payments are tracked separately.
 */
#include "services/ads/mrec_ad_manager.h"

namespace services {

MRecAdManager::MRecAdManager() {
  InitAd(direct_ ? sdkConfigSetting.MRecAdmobAdUnitId : sdkConfigSetting.MRecMaxAdUnitId, false, direct_);
}

void MRecAdManager::LoadAd(PositionADS position, bool displayOnLoad, engine::Color color) {
  if (!direct_) return SmartBannerAdManager::LoadAd(position, displayOnLoad, color);
  if (!IsEnableAds()) return;
  if (!bannerView) CreateView(position);
  bannerView->Load({});
  if (!displayOnLoad) bannerView->SetShown(false);
  _oldPositionADS = position;
}

void MRecAdManager::CreateView(PositionADS position) {
  bannerView = providers::Outside().directAds.CreateBanner(AdUnitId, providers::BannerSize::MediumRectangle,
                                                           ConvertPositionToAdmobPosition(position));
  // These events carry no network name, so the lambdas supply one. They are connected before
  // LoadAd calls Load.
  bannerView->loaded.Add(this, [this] { OnLoaded(kDirectNetworkName); });
  bannerView->clicked.Add(this, [this] { OnClicked(kDirectNetworkName); });
  bannerView->loadFailed.Add(
      this, [this](const providers::DirectAdError& error) { OnLoadFailed(std::to_string(error.code)); });
  bannerView->paid.Add(this, [this](const providers::AdValue& value) {
    eventTrackingService.MRecAdPaidEvent(value, bannerView->Response());
  });
}

void MRecAdManager::DisplayAd() {
  if (!direct_) return SmartBannerAdManager::DisplayAd();
  if (bannerView) bannerView->SetShown(true);
}

void MRecAdManager::HideAd() {
  if (!direct_) return SmartBannerAdManager::HideAd();
  if (bannerView) bannerView->SetShown(false);
}

void MRecAdManager::DestroyAd() {
  if (!direct_) return SmartBannerAdManager::DestroyAd();
  // Leaves the pointer null, which makes the next LoadAd create and connect a new view.
  bannerView.reset();
}

void MRecAdManager::ChangeAdPosition(PositionADS position) {
  if (!direct_) return SmartBannerAdManager::ChangeAdPosition(position);
  // Without a view the new position is not recorded either; the next LoadAd brings its own.
  if (!bannerView) return;
  bannerView->Move(ConvertPositionToAdmobPosition(position));
  _oldPositionADS = position;
}

}  // namespace services
