#pragma once

#include "foundation/singletons/singleton.h"
#include "services/ads/small_ad_manager.h"

namespace services {

/// The direct network's banner that folds away towards the top or the bottom edge.
class CollapsibleBannerAdManager : public SmallAdManager,
                                   public foundation::PlainSingleton<CollapsibleBannerAdManager> {
 public:
  const std::string& GetKeyRemoteEnable() const override { return RemoteKeys().KeyCollapsibleBannerEnabled; }

  /// Loads nothing for a centre position.
  void LoadAndShowBanner(PositionADS position, bool displayOnLoad);
  void DisplayBanner();
  void HideBanner();
  void DestroyAllBanner() { bannerView.reset(); }

 private:
  void Reload() override { LoadAndShowBanner(adPosition, false); }
  void CreateView(PositionADS position);

  void OnLoaded();
  void OnLoadFailed(const providers::DirectAdError& error);
  void OnClicked();
  void OnPaid(const providers::AdValue& value);

  const std::string AdUnitId = sdkConfigSetting.CollapsibleBannerAdUnitId;
  std::unique_ptr<providers::BannerView> bannerView;
  PositionADS adPosition = PositionADS::BottomCenter;
};

}  // namespace services
