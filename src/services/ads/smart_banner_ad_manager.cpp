/*
 * Drives an on-screen view of the mediation, either a banner or a rectangle, as InitAd decides.
 * LoadAd creates the view and sets its visibility; the subscribed events then report loads,
 * failures, clicks and revenue. A failure goes through CheckReloadAd back to LoadAd at the last
 * position, and a successful load renews the allowance of retries.
 */
#include "services/ads/smart_banner_ad_manager.h"

#include <fmt/format.h>

#include "foundation/tools/game_logger.h"
#include "services/ads/ad_service.h"

namespace services {
namespace {

using providers::AdInfo;

providers::AdMediation& Mediation() { return providers::Outside().mediation; }

}  // namespace

const std::string& SmartBannerAdManager::GetKeyRemoteEnable() const {
  return IsBanner ? RemoteKeys().KeyBannerEnabled : RemoteKeys().KeyMRecEnabled;
}

void SmartBannerAdManager::InitAd(const std::string& adUnitId, bool isBanner, bool isAdmobNetwork) {
  AdUnitId = adUnitId;
  IsBanner = isBanner;
  // For the direct network just the unit and the kind are kept, and no mediation events are
  // subscribed. IsBanner has to be set before the next step, because Format reads it.
  if (isAdmobNetwork) return;

  providers::AdEvents& events = Mediation().EventsOf(Format());
  events.loaded.Add(this, [this](const AdInfo& ad) { OnLoaded(ad.network); });
  events.loadFailed.Add(this, [this](const AdInfo&, const providers::AdError& error) { OnLoadFailed(error.code); });
  events.clicked.Add(this, [this](const AdInfo& ad) { OnClicked(ad.network); });
  events.paid.Add(this, [this](const AdInfo& ad) { eventTrackingService.AdRevenuePaidEvent(ad); });
}

void SmartBannerAdManager::LoadAd(PositionADS position, bool displayOnLoad, engine::Color color) {
  if (!IsEnableAds()) return;
  Mediation().CreateView(Format(), AdUnitId, ConvertPositionToAppLovinPosition(position));
  if (IsBanner) {
    Mediation().SetViewParameter(AdUnitId, "adaptive_banner", "true");
    Mediation().SetViewBackground(AdUnitId, color);
  }
  SetShown(displayOnLoad);
  _oldPositionADS = position;
}

void SmartBannerAdManager::SetShown(bool shown) {
  Mediation().SetViewShown(AdUnitId, shown);
  // This records what was asked for, not that an advertisement has filled: LoadAd sets it before
  // the mediation answers, and OnLoadFailed clears it.
  IsShowingAds = shown;
}

void SmartBannerAdManager::DisplayAd() {
  if (IsEnableAds()) SetShown(true);
}

void SmartBannerAdManager::HideAd() { SetShown(false); }
void SmartBannerAdManager::DestroyAd() { Mediation().DestroyView(AdUnitId); }

void SmartBannerAdManager::ChangeAdPosition(PositionADS position) {
  // While the switch is off the stored position stays as it was, so it keeps matching the last one
  // given to the mediation.
  if (!IsEnableAds() || position == _oldPositionADS) return;
  Mediation().MoveView(AdUnitId, ConvertPositionToAppLovinPosition(position));
  _oldPositionADS = position;
}

void SmartBannerAdManager::OnLoaded(const std::string& network) {
  _retryLoadBanner = 0;
  IsBanner ? eventTrackingService.BannerShow(network) : eventTrackingService.MRecShow(network);
}

void SmartBannerAdManager::OnLoadFailed(const std::string& errorCode) {
  foundation::GameLogger::LogWarning(fmt::format("{} failed to load: {}", GetTag(), errorCode));
  IsShowingAds = false;
  // Failures one to four in a row each schedule a reload; the fifth schedules none.
  CheckReloadAd();
  IsBanner ? eventTrackingService.BannerLoadFail(errorCode) : eventTrackingService.MRecLoadFail(errorCode);
}

void SmartBannerAdManager::OnClicked(const std::string& network) {
  AdService::isBannerClick() = true;
  IsBanner ? eventTrackingService.BannerClick(network) : eventTrackingService.MRecClick(network);
}

}  // namespace services
